/*
 * Picks a cargo container for a fleet by credit value minus distance from a given position.
 * InitialiseAndPopulateSearchItem stores the fleet, sector, position and hold size that the later
 * steps read, then queues the containers known to the faction. Each ProcessNextItem call takes one
 * container, tests it with IsCargoUnitValidTarget and keeps it if it beats the best so far.
 */
#include "Engine/Fleets/Searches/CollectCargoSearchOperation.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/CollectCargoHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"

void CollectCargoSearchOperation::InitialiseAndPopulateSearchItem(Fleet& collector, Ref<Sector> sector,
                                                                  Vector3 position) {
    fleet = collector;
    sectorTarget = sector;
    sectorPosition = position;
    bestCargo = {};
    bestScore = 0;
    largestCargoSpace = 0;
    // The largest single hold counts, not the sum: ships with 50 and 80 free give 80, so
    // containers up to a volume of 72 pass. Without a ship that has a tractor beam it stays 0, and
    // any container with a volume above 0 is refused.
    for (const Ref<Unit>& ship : collector.GetUnits())
        if (ship->IsValidAndNotDestroyed() && ship->GetCargoBayComponent() && UnitExtensions::HasTractorBeam(*ship))
            largestCargoSpace = std::max(largestCargoSpace, ship->GetCargoBayComponent()->GetFreeSpace());
    PopulateSearchItems();
    OnItemsQueued();
}

void CollectCargoSearchOperation::PopulateSearchItems() {
    searchItems.clear();
    if (!fleet->GetFaction()) return;
    // The list covers discovered cargo in all sectors; IsCargoUnitValidTarget later drops what
    // lies outside the target sector. Ids that no longer lead to a unit are skipped.
    for (const int unitId : fleet->GetFaction()->Intel->GetAllDiscoveredUnitIdsOfType(UnitType::Cargo))
        if (const Ref<Unit> container = EngineKVO::Instance()->GetUnitByid(unitId)) searchItems.push_back(container);
}

float CollectCargoSearchOperation::GetItemsPerSecond() const {
    const PerformanceSettings& settings = *GameSettings::Current().performanceSettings;
    // The fleet is empty until the search is initialised, in which case the general rate applies.
    return fleet && fleet->IsOwnedByPlayer() ? settings.AICargoSearchSearchesPerSecondPlayer
                                             : settings.AICargoSearchSearchesPerSecond;
}

bool CollectCargoSearchOperation::IsCargoUnitValidTarget(Ref<Unit> cargoUnit) const {
    constexpr float UsableShareOfHold = 0.9f;
    if (!cargoUnit || !cargoUnit->IsValidAndNotDestroyed() || cargoUnit->GetSector() != sectorTarget ||
        !cargoUnit->CargoComponent)
        return false;
    const Cargo& cargo = *cargoUnit->CargoComponent;
    const Ref<CargoClass> cargoClass = cargo.GetCargoClass();  // none in a container of a class the game lacks
    // A container that a ship is already pulling in is left alone.
    if (!cargoClass || cargo.GetVolume() > UsableShareOfHold * largestCargoSpace || cargoUnit->GetTractorer())
        return false;
    const CargoOwnership ownership = CollectCargoHelper::CalculateCargoOwnership(cargo, fleet->GetFaction());
    // The fleet's own score serves only as a yes or no here; the ranking in ProcessNextItem does
    // not use it.
    return fleet->ScoreCargoToCollect({}, *cargoUnit, *cargoClass, cargo.Quantity, ownership) >
           Fleet::NpcCargoCollectScore_Never;
}

void CollectCargoSearchOperation::ProcessNextItem() {
    const Ref<Unit> container = TakeNextItem();
    if (!fleet || !fleet->GetFaction() || !IsCargoUnitValidTarget(container)) return;
    const float distance = Maths::GetDistanceIgnoreY(container->GetSectorPosition(), sectorPosition);
    // One credit outweighs one unit of distance: 2,000 credits at 500 away score 1,500 and beat
    // 1,800 credits at 400 away, which score 1,400.
    const float score = static_cast<float>(container->CargoComponent->GetCreditsValue()) - distance;
    // A score can be negative, so the first valid container is accepted whatever its score, and
    // bestScore counts only after that.
    if (distance >= MaxRange || (bestCargo && score <= bestScore)) return;
    bestCargo = container;
    bestScore = score;
}
