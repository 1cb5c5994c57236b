/*
 * Decides whom bandits fight, whom they sell intel to and what their war fleets do. War follows
 * from a comparison of virtue, shifted by opinion, from which some faction types are exempt. A war
 * fleet first tries to defend or attack and patrols only if that yields nothing.
 */
#include "Engine/Factions/AI/Types/FactionAIBandit.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(FactionAIBandit) {}

namespace {

constexpr float UnbearableVirtueGap = 0.38f;
constexpr int BanditPatrolJumps = 3;

bool IsSparedByBandits(FactionType type) {
    switch (type) {
        case FactionType::PassengerTransport:
        case FactionType::Explorer:
        case FactionType::Mercenary:
        case FactionType::Bar: return true;
        case FactionType::Bandit: return !GameSettings::Current().gameplaySettings->AllowBanditOnBanditAttack;
        default: return false;
    }
}

}  // namespace

float FactionAIBandit::GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction&) const { return 1; }

bool FactionAIBandit::WillSellIntelTo(Ref<Faction> otherFaction) const {
    return TrustsEnoughToSellIntel(otherFaction) && Base::WillSellIntelTo(otherFaction);
}

bool FactionAIBandit::IsAlwaysAtWarWithFaction(Faction& otherFaction) const {
    // The base's yes stands even for the types that bandits spare.
    if (Base::IsAlwaysAtWarWithFaction(otherFaction)) return true;
    // For bandits of Virtue -0.5 the limit is -0.12. A faction of Virtue 0 is an enemy at opinion
    // 0, but not at opinion 0.2, which brings it down to -0.2.
    return !IsSparedByBandits(otherFaction.factionType) &&
           otherFaction.Virtue - faction->GetOpinion(otherFaction) > faction->Virtue + UnbearableVirtueGap;
}

void FactionAIBandit::AssignOrdersToWarFleet(Fleet& fleet) {
    if (TryOrderFleetToDefendOrAttack(fleet,
                                      GameSettings::Current().gameplaySettings->ProbabilityOfBanditsRandomAttack))
        return;
    OrderPatrolAwayFromStations(fleet, MinPatrolNodesInSector, MaxPatrolNodesInSector, BanditPatrolJumps);
    LastOrderedPatrolTime = ScenarioNow();
}

Ref<Unit> FactionAIBandit::GetSingleFactionValidNonDefensiveStationOrNull(const Faction& owner) {
    std::vector<Ref<Unit>> stations = owner.GetUnitsByType(UnitType::Station);
    // Turrets go before the count, so a lone station guarded by turrets still qualifies.
    std::erase_if(stations, [](Ref<Unit> station) { return !station || station->GetUnitClass()->IsTurret(); });
    return stations.size() == 1 ? stations.front() : nullptr;
}
