/*
 * Lets a faction with a strong enough fleet look for a sector to control and act on what it finds.
 * UpdateExpansion starts a search when the conditions and a roll allow, and UpdateExpansionSearch
 * works it off over repeated calls. The best sector then leads to a request for a headquarters if
 * it is unclaimed, or to resentment of its holder if it is not. The expansionSearch pointer marks
 * a search in progress and keeps a second from starting.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include "Common/Units/DamageDirectType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/Modules/FactionEmpireExpansionSearch.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/WorldStationSeeder.h"
#include "Math/Random.h"
#include "Utils/BestOf.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float FleetRatingToExpand = 11;
constexpr float LikelihoodToCovetHeldSectors = 0.75f;
constexpr float HeadquartersCostMargin = 1.25f;

UnitClass& GetSectorHeadquartersClass() { return *GameController::Instance()->unitClasses->SectorHQ; }

}  // namespace

// With no predicate every valid fleet competes. The fleet itself is dropped here, as only the
// rating written to the field matters.
void FactionAIBase::CacheMostPowerfulFleet() { GetStrongestFleet({}, mostPowerfulFleetCombatRating); }

// An empty score takes a fleet out of the contest. If none is left the result is null and the
// rating 0, which is below what expansion needs.
Ref<Fleet> FactionAIBase::GetStrongestFleet(const std::function<bool(Fleet&)>& predicate,
                                            float& bestCombatRating) const {
    const Ref<Fleet> strongest = BestOf(faction->GetFleets(), [&](Ref<Fleet> fleet) -> std::optional<float> {
        if (!fleet || !fleet->IsValid() || (predicate && !predicate(*fleet))) return std::nullopt;
        return fleet->GetCachedSimpleCombatRating();
    });
    bestCombatRating = strongest ? strongest->GetCachedSimpleCombatRating() : 0;
    return strongest;
}

void FactionAIBase::UpdateExpansion() {
    // The strongest fleet is measured when the world starts and when the player changes sector. A faction that arose
    // later with no fleet, and holds no sector, would wait for the player to travel before it could claim its home.
    const Ref<Sector> home = faction->GetHomeSector();
    if (mostPowerfulFleetCombatRating < FleetRatingToExpand && faction->GetControlledSectors().empty() && home &&
        !home->GetControllingFaction())
        CacheMostPowerfulFleet();
    if (mostPowerfulFleetCombatRating < FleetRatingToExpand || expansionSearch) return;
    if (Time::Now() <= lastExpansionSearchTime + Faction::GetFactionSettings().TimeBetweenExpansionSearches) return;
    // Stamped before the checks below, so a failed roll also costs a full interval and the roll is
    // not repeated on every update.
    lastExpansionSearchTime = Time::Now();

    if (ScenarioNow() <= GameSettings::Current().gameplaySettings->MinTimeBeforeFactionSectorExpansion) return;
    if (Random::Chance(aiSettings->SectorControlLikelihood) && !faction->GetFleets().empty()) StartExpansionSearch();
}

void FactionAIBase::StartExpansionSearch() {
    expansionSearch = std::make_unique<FactionEmpireExpansionSearch>();
    expansionSearch->ScoreControlledSectors = true;
    expansionSearch->Initialise(*this);
    WakeUp();
}

// Call only while a search exists. The best sector is fetched before the search is destroyed, and
// the reset is what allows the next one to start.
void FactionAIBase::UpdateExpansionSearch() {
    if (!expansionSearch->HasFinished()) return expansionSearch->Process();
    const Ref<Sector> best = expansionSearch->GetBestSector();
    expansionSearch.reset();
    if (best) OnExpansionSearchFoundBestSector(*best);
}

void FactionAIBase::OnExpansionSearchFoundBestSector(Sector& sector) {
    const Ref<Faction> holder = sector.GetControllingFaction();
    if (holder == faction) return Log::Error("Expansion search thinks we should expand into our own controlled sector");
    LogWrapper::Trace("Finished expansion search for {0}. Best sector found: {1} Controlled by: {2}", faction, sector,
                      holder);

    if (holder) return ResentSectorHolder(*holder);
    if (!CanStartConstructionOfSectorControl(sector)) return;
    // No site in the sector means no request, and the matter rests until another search.
    if (const auto site =
            WorldStationSeeder::GetNewStationSectorPosition(GetSectorHeadquartersClass(), sector, *faction))
        RequestToBuildNewStation(GetSectorHeadquartersClass(), sector, *site);
}

// Coveting a neighbour's sector sours relations. Where they are sour already it counts as an injury, and leads to war.
void FactionAIBase::ResentSectorHolder(Faction& holder) {
    if (faction->GetNeutralityWithInternal(holder) == Neutrality::Hostile ||
        aiSettings->SectorControlLikelihood <= LikelihoodToCovetHeldSectors)
        return;

    const float opinion = faction->GetOpinion(holder);
    // With opinion -0.2, cooperation 0.2, aggression 0.5 and greed 0.3 the sum is 0, so it is an
    // injury. Malice is 14 * (0.2 + 0.5 + 0.3) = 14, and a random value of 0.5 gives (1 + 7) * 0.8
    // = 6.4 damage. A cooperation of 1 would bring it to nothing.
    if (opinion + faction->Cooperation < 0.25f) {
        const float malice = 14 * (std::max(0.f, -opinion) + faction->Aggression + faction->Greed);
        faction->HandleDamageFromSource((1 + Random::Value() * malice) * (1 - faction->Cooperation), holder, {},
                                        DamageDirectType::Indirect);
    } else if (opinion < 0 || faction->Greed > 0.25f) {
        // A milder grudge that grows with greed: at 0.5 it costs 0.01 of opinion.
        faction->ChangeOpinion(holder, -0.02f * faction->Greed);
    }
}

// One headquarters per sector. The margin asks for a quarter more than the price, so a cost of
// 100000 needs 125000 to be affordable with the reserve considered.
bool FactionAIBase::CanStartConstructionOfSectorControl(Sector& sector) const {
    return sector.GetCountOfStationPurpose(StationPurpose::SectorControl) == 0 &&
           faction->IsAffordableConsideringReserve(
               RoundToInt(GetSectorHeadquartersClass().SaleCost * HeadquartersCostMargin));
}
