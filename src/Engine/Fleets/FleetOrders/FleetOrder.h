#pragma once

#include "Common/Fleets/FleetOrderCloakPreference.h"
#include "Common/Fleets/FleetOrderCompletionMode.h"
#include "Common/Fleets/FleetOrderType.h"
#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class EngineKVO;
class Faction;
class Fleet;
class Sector;
class Unit;

// One instruction in a fleet's queue: what to do and within which limits. Each order has a scene object of its own,
// to which it adds its running form when the fleet takes it.
class FleetOrder : public Component {
    COMPONENT(FleetOrder, Component)

public:
    int UniqueId = -1;
    bool Notifications = true;
    bool HasUnlimitedSpend = true;  // spends the faction's credits instead of its own budget
    float Priority = 0.5f;
    bool AllowTimeout = true;
    float TimeoutTime = 180;  // seconds that the order may stay idle
    float MaxDuration = 0;    // seconds; 0 for no limit
    bool AllowCombatInterception = true;
    int MaxJumpDistance = -1;  // from home; negative for no limit
    FleetOrderCloakPreference PreferCloak = FleetOrderCloakPreference::DontCare;

    void Init();
    void SafeDestroy(Ref<Fleet> fleet);  // the fleet's faction gets the unspent budget back
    Ref<EngineKVO> GetEngine() const { return engine; }
    bool IsValid() const { return static_cast<bool>(engine); }
    Ref<ActiveFleetOrder> CreateActiveFleetOrder();
    bool CanBeStackedOn() const { return CanBeStackedOnInternal(); }
    void AutoNameGameObject();

    FleetOrderCompletionMode GetCompletionMode() const { return completionMode; }
    void SetCompletionMode(FleetOrderCompletionMode value) { completionMode = value; }
    int GetCredits() const { return credits; }
    void SetCredits(int value) { credits = value > 0 ? value : 0; }
    void SetAsRestrictedCreditsSpend(const Fleet& fleet);
    void SetCreditsAndSetAsRestrictedSpend(const Fleet& fleet, int budget);

    virtual FleetOrderType GetOrderType() const { return FleetOrderType::None; }
    virtual float GetAIDefaultMaxDuration() const { return 1800; }
    virtual bool IsOffensive() const { return false; }
    virtual bool IsRepeatable() const { return false; }
    virtual bool CanSpendCredits() const { return false; }
    virtual std::string GetDescription() const { return {}; }
    virtual std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const;
    virtual std::string GetGameObjectAutoName() const;
    virtual std::string Validate(Fleet&) const { return {}; }  // the objection, if any

    // A unit or sector as the faction knows it, seen from the current sector.
    static std::string GetKnownName(Faction& faction, Ref<Sector> currentSector, Unit& unit);
    static std::string GetKnownName(Faction& faction, Ref<Sector> currentSector, Sector& sector);

protected:
    static std::string InSector(Ref<Sector> sector);  // " in Name", or nothing
    virtual bool CanBeStackedOnInternal() const { return true; }
    virtual Ref<ActiveFleetOrder> createActiveFleetOrder() { return {}; }

private:
    void SetEngine(Ref<EngineKVO> value);

    Ref<EngineKVO> engine;
    int credits = 0;
    FleetOrderCompletionMode completionMode = FleetOrderCompletionMode::Destroy;
};
