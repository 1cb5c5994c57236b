/*
 * Governs what a faction builds and how much it can field. UpdateBuilding works on a random timer:
 * it makes sure of a home sector, then lets the station builder and the ship builder act where the
 * world's rules allow it. Ships are held against requisition points, the provision from units and
 * faction type less the cost of living units, and against a cached set of classes that suit the
 * faction's strategy and type. The rest answers questions about station numbers and sites, houses
 * the leader in new stations and spends spare wealth on upgrades. The builders and the request
 * processor are created on first use.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FactionAIStrategy.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"
#include "Engine/Factions/StationBuilding/FactionStationBuildRequestProcessor.h"
#include "Engine/Factions/StationBuilding/FactionStationBuilder.h"
#include "Engine/Fleets/ActiveOrders/ActivePropertyOrders.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr int CreditsKeptFromUpgrades = 100000;
constexpr float ShareOfCreditsPerUpgrade = 0.05f;
// Reached when the credits above the reserve pass roughly 300,000: at 300,000 the budget is
// 200,000 * 0.05 = 10,000, just too little, and at 400,000 it is 15,000.
constexpr int MinUpgradeBudget = 10001;

}  // namespace

int FactionAIBase::GetRawRpProvision() const {
    int provision = faction->AdditionalRpProvision;
    for (const Ref<Unit> unit : faction->GetUnits())
        if (unit) provision += unit->RpProvision;
    // The base provision of the faction type is for AI faction types alone; others live on their
    // units and the additional provision.
    if (!faction->IsAIFactionType()) return provision;

    if (GetFactionTypeInfo()) return provision + GetFactionTypeInfo()->BaseRpProvision;
    // A missing type is logged but not fatal: the faction goes on without the base amount.
    Log::Error("Could not find engine faction type to apply rp provision: {0}", faction->factionType);
    return provision;
}

int FactionAIBase::GetTotalRpProvision() const {
    return ToInt(GetRawRpProvision() * faction->RequisitionPointMultiplier *
                 engine->GetWorld()->AIRequisitionPointMultiplier);
}

int FactionAIBase::GetTotalRpUsage() const {
    int usage = 0;
    // Dead units cost nothing, so a loss frees its points for a replacement.
    for (const Ref<Unit> unit : faction->GetUnits())
        if (IsAlive(unit)) usage += unit->GetUnitClass()->RpCost;
    return usage;
}

// Goes negative when the units cost more than is provided, for instance after a provider is lost.
int FactionAIBase::GetAvailableRequisitionPoints() const { return GetTotalRpProvision() - GetTotalRpUsage(); }

// Takes a fraction, not a number out of 100: a provision of 100, a usage of 60 and 0.5 give 20. It
// also records both totals in the members, so it is not a plain query.
int FactionAIBase::CalculateAvailableRp(float percentage) {
    lastRpProvision = GetTotalRpProvision();
    lastRpUsage = GetTotalRpUsage();
    return RoundToInt((lastRpProvision - lastRpUsage) * percentage);
}

void FactionAIBase::UpdateBuilding() {
    if (NextUnitSpawnTime >= ScenarioNow()) return;
    // The timer is set before the home sector is checked, so a faction without one waits a full
    // interval before it tries again.
    SetNextBuildUnitsTime();
    faction->FindAndPickHomeSectorIfNull();
    if (!GetHomeSector()) return;

    const WorldBase& world = *engine->GetWorld();
    if (world.AllowFactionStationBuild) OnBuildStations();
    if (world.AllowFactionShipsBuild && aiSettings->BuildShips) OnBuildShips();
}

void FactionAIBase::SetNextBuildUnitsTime() {
    const FactionSettings& settings = Faction::GetFactionSettings();
    NextUnitSpawnTime =
        ScenarioNow() + Random::Range(settings.MinAIBuildUnitsInterval, settings.MaxAIBuildUnitsInterval);
}

void FactionAIBase::SetLastBuiltUnitTimeToCurrent() { LastBuiltUnitTime = ScenarioNow(); }

FactionShipBuilder& FactionAIBase::GetShipBuilder() {
    if (!shipBuilder) shipBuilder = std::make_unique<FactionShipBuilder>(*this);
    return *shipBuilder;
}

void FactionAIBase::OnBuildShips() {
    // Only a faction with something to earn from can save up for a ship.
    const bool canSaveUp = !faction->IsFreelancer() && faction->EstimateShipAndStationCount() > 0;
    GetShipBuilder().BuildShips(1, DefaultShipBuildCap, canSaveUp, true);
}

bool FactionAIBase::BuildStealthShips() const { return GetFactionTypeInfo()->BuildCloakedShips; }

float FactionAIBase::GetPreferenceToBuildCloakedShips() const { return aiSettings->CloakShipPreference; }

void FactionAIBase::CacheBuildableShipUnitClasses() {
    // Cleared before the strategy is checked, so a faction without a strategy ends with an empty
    // cache and not a stale one.
    cachedBuildableUnitClasses.clear();
    if (!strategy)
        return Log::Error("No buildable ships will be cached as the faction {0} does not have a strategy", faction);
    for (const Ref<UnitClass> shipClass : engine->GetFactionAIBuildableShips())
        if (IsShipUnitClassValidForBuilding(*shipClass)) cachedBuildableUnitClasses.insert(shipClass->UniqueID);
}

// A class must pass all three tests. The purpose is tested first, and a missing strategy fails it.
bool FactionAIBase::IsShipUnitClassValidForBuilding(UnitClass& unitClass) const {
    return IsUnitClassValidPurposeForBuilding(unitClass) && IsUnitClassValidCombatRatingForBuilding(unitClass) &&
           IsUnitClassValidStealthPurposeForBuilding(unitClass);
}

bool FactionAIBase::IsUnitClassValidPurposeForBuilding(UnitClass& unitClass) const {
    if (!strategy) Log::Error("Faction requires a strategy");
    // One shared flag is enough; the class need not serve every aim of the strategy.
    return strategy && HasAny(strategy->GetStrategyFlags(), engine->GetUnitClassShipStrategyFlags(unitClass));
}

bool FactionAIBase::IsUnitClassValidCombatRatingForBuilding(const UnitClass& unitClass) const {
    const FactionTypeInfo& type = *GetFactionTypeInfo();
    // Both ends of the range are included.
    return type.MinShipCombatRating <= unitClass.CombatRating && unitClass.CombatRating <= type.MaxShipCombatRating;
}

bool FactionAIBase::IsUnitClassValidStealthPurposeForBuilding(const UnitClass& unitClass) const {
    // Bars stealth ships from factions that do not build them; it does not ask the others to build
    // nothing else.
    return !unitClass.PurposeStealth || BuildStealthShips();
}

FactionStationBuilder& FactionAIBase::GetStationBuilder() {
    if (!stationBuilder) stationBuilder = std::make_unique<FactionStationBuilder>(*this);
    return *stationBuilder;
}

void FactionAIBase::OnBuildStations() { GetStationBuilder().BuildStations(); }

// Restricts outposts alone: they are kept out of sectors with planets, unless the faction is a
// bandit or outlaw.
bool FactionAIBase::CanBuildStationInSector(Sector& sector, const UnitClass& unitClass) const {
    return unitClass.stationPurpose != StationPurpose::Outpost || FactionExtensions::IsBanditOrOutlaw(*faction) ||
           !sector.HasPlanets();
}

// Labs share the factory purpose, so they can be told apart by their class ID alone.
bool FactionAIBase::IsLab(const UnitClass& unitClass) {
    return unitClass.UniqueID == GameController::Instance()->unitClasses->Lab->UniqueID;
}

// Integer division rounds down, so seven controlled sectors call for 7 / 3 + 3 = 5 refineries, 6
// factories and 3 labs. The added constants let a faction with no sectors still want a few of most
// kinds, though no satellites.
int FactionAIBase::GetPreferredCountOfUnitClass(const UnitClass& unitClass) const {
    const int sectors = faction->GetControlledSectorCount();
    switch (unitClass.stationPurpose) {
        case StationPurpose::Refinery: return sectors / 3 + 3;
        case StationPurpose::TradeStation: return sectors / 3 + 2;
        case StationPurpose::Factory: return IsLab(unitClass) ? sectors / 3 + 1 : sectors / 2 + 3;
        case StationPurpose::Shipyard:
        case StationPurpose::Equipment:
        case StationPurpose::Outpost:
        case StationPurpose::Scrapyard: return sectors / 2 + 1;
        case StationPurpose::Repair: return sectors / 3 + 1;
        // Grows with the stations there are to guard, not with territory.
        case StationPurpose::Defence: return 2 * faction->GetValidNonMinorStationCount();
        case StationPurpose::Satellite: return sectors;
        // Based on all sectors of the world, not just those the faction controls. Dividing by 3.0
        // keeps the fraction for rounding up: ten sectors give 4.
        default: return CeilToInt(engine->GetSectors().size() / 3.0);
    }
}

bool FactionAIBase::CanRequestToBuildNewStations() const {
    // Without a processor nothing has been requested through here yet, so nothing can stand in the
    // way.
    return !stationBuildRequestProcessor || stationBuildRequestProcessor->CanRequestToBuildNewStations();
}

bool FactionAIBase::RequestToBuildNewStation(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition) {
    if (!stationBuildRequestProcessor)
        stationBuildRequestProcessor = std::make_unique<FactionStationBuildRequestProcessor>(*this);
    return stationBuildRequestProcessor->RequestToBuildNewStation(unitClass, sector, sectorPosition);
}

bool FactionAIBase::AnyFleetBuildingStations() const {
    return std::ranges::any_of(faction->GetFleets(), [](Ref<Fleet> fleet) {
        if (!fleet) return false;
        // Besides the active order, only the front of the queue is looked at; a build order
        // further back goes unnoticed. The empty test must precede front().
        return fleet->GetActiveOrder().Is<ActiveBuildStationOrder>() ||
               (!fleet->OrderQueue.empty() && fleet->OrderQueue.front().Is<BuildStationOrder>());
    });
}

void FactionAIBase::OnNewStationConstructionStarted(Unit&) { SetLastBuiltUnitTimeToCurrent(); }

void FactionAIBase::OnNewStationFullyConstructed(Unit& newStation) {
    const Ref<Person> leader = faction->GetLeaderPerson();
    if (!leader || UnitExtensions::IsMinorStation(newStation) || !CanStationHostLeader(newStation)) return;
    // A leader already aboard one of the faction's own units stays there; one with no unit, or in
    // another faction's, moves in.
    const bool isHoused = leader->GetCurrentUnit() && leader->GetCurrentUnit()->GetFaction() == faction;
    if (!isHoused) leader->SetCurrentUnit(newStation);
}

int FactionAIBase::GetUpgradeStationsAvailableCredits() const {
    return ToInt((faction->GetCreditsAboveReserve() - CreditsKeptFromUpgrades) * ShareOfCreditsPerUpgrade);
}

void FactionAIBase::ConsiderUpgradingStations() {
    const int budget = GetUpgradeStationsAvailableCredits();
    // The budget is tested first, so the dice are rolled only for factions that can afford an
    // upgrade.
    if (budget >= MinUpgradeBudget &&
        Random::Chance(GameSettings::Current().gameplaySettings->ProbabilityOfFactionAIUpgradingStation))
        UpgradeStations(budget);
}

// Tries one random bay of one random station. If either pick is unsuitable, or the station is
// under attack, the attempt is dropped and no other is tried in its place.
void FactionAIBase::UpgradeStations(int availableCredits) {
    const Ref<Unit> station = CollectionExtensions::GetRandom(faction->GetUnitsByType(UnitType::Station));
    if (!IsAlive(station) || station->IsUnderAttack() || !station->GetComponents()) return;
    const Ref<ComponentBay> bay = CollectionExtensions::GetRandom(station->GetComponents()->GetBays());
    if (bay && ModdedUnitSeeder::ModUnitBayForFaction(*station, *bay, false, *faction, availableCredits))
        ++DebugCounters().NumTimesFactionAIUpgradedStations;
}
