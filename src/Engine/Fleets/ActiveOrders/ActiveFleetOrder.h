#pragma once

#include "Common/Fleets/DockedPreference.h"
#include "Common/Fleets/FleetOrderCloakPreference.h"
#include "Engine/Factions/ICreditsSource.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Fleets/UnableToDockReason.h"
#include "Engine/Npcs/AISpecificTarget.h"
#include "Platform/Scene/Component.h"

class Cargo;
class CargoClass;
class EngineKVO;
class Faction;
class Fleet;
class FleetOrder;
class NpcPilot;
class Sector;
class Wormhole;

// The running form of an order: it steers the fleet, answers its questions and decides when it is done. An order
// may finish inside any of its own calls; from then on it has no fleet.
//
// A large universe ticks each running order about once in two hundred frames, and every line of it that a tick reads
// is then a wait on memory. The tick reads the vtable pointer and the fields below, which lie together in the line
// after the component's: aligned to a line, the object keeps them in that one line, where the heap's 16-byte
// placement splits them over two at half its offsets.
class alignas(64) ActiveFleetOrder : public Component, public ICreditsSource {
    COMPONENT(ActiveFleetOrder, Component)

public:
    void Init();
    void Tick(float elapsedTime);
    void ResetTargetPosition();
    virtual bool IsValid() const { return static_cast<bool>(fleet); }
    virtual bool IsComplete() const { return false; }
    // What the tick's check of its target reads past the order's first two lines, asked for by the engine a few
    // fleets ahead in three steps, once those lines have come (see EngineKVO::RequestFleetsAhead): the lines of the
    // target's record, then the entries of what it names, then what those entries point at. Each step reads only
    // what the steps before it asked for. None changes anything.
    virtual void RequestTargetRecords() const {}
    virtual void RequestTargetEntries() const {}
    virtual void RequestTargetObjects() const {}

    // The ways to finish
    virtual void OnComplete(bool silent);
    virtual void OnTimeout();
    void OnInvalid(const std::string& message = {});
    void InvalidateFromInsufficientCredits() { OnInvalid("Insufficient Credits"); }
    void SafeDestroy();

    Ref<EngineKVO> GetEngine() const { return engine; }
    Ref<Fleet> GetFleet() const { return fleet; }
    void SetFleet(Ref<Fleet> value);
    Ref<FleetOrder> GetFleetOrder() const { return fleetOrder; }
    void SetFleetOrder(Ref<FleetOrder> value);  // none: the order outlives this run

    // Clocks, in scenario time. Only an idle order times out.
    double GetStartTime() const { return startTime; }
    void SetStartTime(double value) { startTime = value; }
    double GetTimeoutTime() const { return timeoutTime; }
    void SetTimeoutTime(double value) { timeoutTime = value; }
    void ResetTimeoutTime();
    bool IsIdle() const { return isIdle; }
    void SetIsIdle(bool value);
    void OnIdle();  // restarts the time-out even when already idle
    void ResumeIdle() { isIdle = true; }  // idle again, the time-out running on from when it last restarted
    double GetTimeElapsed() const;
    double GetTimeIdle() const;
    bool HasTimedOut() const;
    bool HasMaxDurationExpired() const;

    // Range
    int GetActualMaxJumpDist() const;
    bool IsJumpDistanceValid(int jumpDistance) const { return jumpDistance <= GetActualMaxJumpDist(); }
    bool IsJumpDistanceToSceneValid(Sector& scene) const;

    // Credits: the faction's, or the order's own budget
    int GetCredits() const override;
    void SetCredits(int value) override;
    bool IsAffordableConsideringReserve(int cost) override;
    ICreditsSource& GetCreditsSource();

    // Events of the fleet
    void OnGroupReachedTarget() { onFleetReachedTarget(); }
    virtual void OnReturningFromCombatState() { isIdle = false; }
    virtual void OnFleetFailedToFindPathToTarget();
    virtual void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason);
    virtual void OnFleetEnteredWormhole(Wormhole&) {}
    virtual void OnCargoCollectedByShip(Unit& /*collectingUnit*/, Ref<Cargo>) {}

    // Questions of the fleet
    virtual bool CanFleetAttack() const;  // the fleet's settings, or true: an order never forbids what they allow
    virtual bool CanFleetIntercept() const;
    virtual bool RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                                     bool priorityTarget);
    virtual float GetAdditionalCombatTargetPriority(Unit&) const { return 0; }
    virtual void AddSpecificTargets(std::vector<AISpecificTarget>&) const {}
    virtual float GetBaseTargetInterceptionScoreMultiplier() const { return 0.25f; }
    virtual bool RequestFleetRegroup() const { return true; }
    virtual bool RequestUndock(NpcPilot&) const { return true; }
    virtual DockedPreference GetPreferToDockWhenIdle() const { return DockedPreference::Dock; }
    virtual FleetOrderCloakPreference GetCloakPreference() const;
    virtual float GetFormationScale() const;
    virtual float ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass,
                                      int availableQuantity, CargoOwnership cargoOwnership) const;
    static float ScoreCargoToCollectBasedOnValue(const CargoClass& cargoClass, int availableQuantity);

    // Texts
    std::string GetStatusText(Ref<Faction> localFaction) const;
    std::string GetFleetStatusText() const;
    bool IsFleetMovingToNavTarget() const;
    virtual std::string GetGameObjectAutoName() const;
    void AutoNameGameObject();

protected:
    virtual void onInit() {}
    virtual void tick(float /*elapsedTime*/) {}
    virtual void resetTargetPosition() {}
    virtual void onFleetReachedTarget() {}
    virtual void onFinalizeObjective() {}
    virtual std::string GetStatusTextInternal(Ref<Faction> localFaction) const;

    Ref<Faction> GetFaction() const;
    double GetScenarioTime() const;
    std::string GetKnownName(Ref<Faction> localFaction, Unit& unit) const;
    std::vector<Ref<Sector>> FindSectorsInRangeOf(Ref<Sector> origin) const;  // fewest jumps first
    bool IsSectorExcludedFromNavigation(Ref<Sector> sector) const;
    bool IsDockingDenied(Ref<Unit> location) const;
    bool HasGivenUpOnDock(UnableToDockReason reason) const;
    void CompleteDueToFullCargoBay();

    Ref<EngineKVO> engine;
    Ref<Fleet> fleet;
    Ref<FleetOrder> fleetOrder;

private:
    double startTime = 0;
    double timeoutTime = 0;
    bool isIdle = false;
    float updateCooldownTime = 0;  // game time
};
