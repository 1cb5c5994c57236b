/*
 * Declares an AI whose conduct depends on the inherited mercenaryHireInfo, which is set while a
 * contract runs. The inline overrides read it to refuse claims and captures during a hire, and the
 * private methods are split between a hired and an unhired update. The helpers that inspect or end
 * a contract are static and take a FactionAIBase, so they also work on a faction of another AI
 * type that carries hire info.
 */
#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

class UnitSearchOperation;

// Runs mercenaries, who sell protection by the hour. Unhired, they drift between friendly stations and make offers
// to passing ships; hired, they are allied with their employer and share its enemies.
class FactionAIMercenary : public FactionAIBase {
    COMPONENT(FactionAIMercenary, FactionAIBase)

public:
    static constexpr int DefaultHireHours = 3;

    FactionAIType GetAIType() const override { return FactionAIType::Mercenary; }
    void UpdateLight() override;
    void AssignOrdersToWarFleet(Fleet& fleet) override;
    void SetFleetSettings(Fleet& fleet) override;
    bool RequestStealCargo(Ref<Faction> ownerFaction, CargoOwnership cargoOwnership) override;
    // Allowed only without a contract: a set mercenaryHireInfo makes the negation false, whichever
    // unit is asked about.
    bool CanClaimUnit(const Unit&) const override { return !mercenaryHireInfo; }
    // Follows the same rule as CanClaimUnit, so a change to what a hired faction may take belongs
    // in both.
    bool RequestCapture(const Unit&) const override { return !mercenaryHireInfo; }

    // Hiring. Hours are game hours.
    int GetHourlyRate(Ref<Fleet> mercenaryFleet, Ref<Faction> hiringFaction) const;
    static bool CanFleetBeHiredAsMercenaryByPerson(FactionAIBase& factionAI, Ref<Fleet> mercenaryGroup, Person& person);
    bool CanMercenaryBeHiredByNpcFaction(Fleet& ourFleet, Fleet& targetFleet, Faction& hirer);
    bool TryAssignFleetToProtectHiringPerson(Fleet& mercenaryFleet, Ref<Person> hiringPerson);
    void OnHired(Fleet& mercenaryFleet, float numHours, Faction& hiringFaction);

    // Ending a contract, which any type of AI may carry
    static bool MercenaryHireTimeExpired(const FactionAIBase& factionAI);
    static bool CanTimeoutMercenaryHire(const FactionAIBase& factionAI);
    static bool IsHostileWithMercenaryHirer(const FactionAIBase& factionAI);
    static void ClearMercenaryHireInfo(FactionAIBase& factionAI);
    static void OnMercenaryHireFactionChanged(FactionAIBase& factionAI);
    static void OrderMercenaryAfterHire(FactionAIBase& factionAI);
    static void ForceEnemiesToMakePeace(FactionAIBase& factionAI);
    static void MakePeaceWithAIEnemiesOneWay(FactionAIBase& factionAI);
    static void InvalidateProtectObjectives(FactionAIBase& factionAI);
    static Ref<Fleet> GetFirstUsableGroup(const FactionAIBase& factionAI);

protected:
    float GetNextDueTime() const override;
    void UpdateHeavyExtra() override;

private:
    void UpdateWhenHired();
    void UpdateWhenUnhired();
    void EndHire();
    void OnMercenaryHireTimeExpired();
    void ProtectHirer(Fleet& fleet);
    Ref<Fleet> GetFirstValidOrderableFleet() const;
    static bool CheckForNearbyMercenaries(Fleet& fleet);
    void AvoidRivals(Fleet& fleet);
    void LookForWork(Fleet& fleet);
    Ref<Person> TryOfferServices(Fleet& ourFleet);
    void MakeSalesPitch(Fleet& ourFleet);
    void StartSearchForFriendlyStation(Fleet& fleet);
    std::optional<float> ScoreFriendlyStation(Unit& station) const;
    void MoveFleetsTo(Unit& station);

    // UnitSearchOperation is only forward declared here, which is enough for a shared_ptr member;
    // code that starts or reads the search needs the full type.
    std::shared_ptr<UnitSearchOperation> searchForFriendlyStationOperation;
    float lastTimeRaisedSalesPitchDialog = 0;
};
