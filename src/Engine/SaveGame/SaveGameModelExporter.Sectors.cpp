/*
 * Saves data tied to sectors and to the units in them: custom looks, patrol paths, moons,
 * abandoned ships awaiting removal and ships held by tractor beams. Patrol paths need only the
 * sectors' records and are exported early, so that later passes can find them through
 * GetModelPatrolPath. The passes for moons, abandoned ships and tractor beams look up units, and
 * so must follow ExportUnits.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/CustomSectorAppearance.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Math/Scalar.h"

using namespace SaveGameValues;

// Called by ExportSectors just for sectors that carry the component; the others get no appearance
// record.
ModelSectorAppearance SaveGameModelExporter::ExportSectorCustomAppearance(const CustomSectorAppearance& appearance) {
    const SpaceConstructorParams& params = appearance.spaceConstructorParams;
    ModelSectorAppearance record;
    record.nebulaBrightness = params.nebulaBrightness;
    record.NebulaColors = params.NebulaColors;
    record.NebulaStyles = params.NebulaStyles;
    record.NebulaComplexity = params.NebulaComplexity;
    record.NebulaCount = params.NebulaCount;
    record.NebulaTextureCount = params.NebulaTextureCount;
    record.StarsIntensity = params.StarsIntensity;
    record.starsCount = params.starsCount;
    return record;
}

// Searches the records one by one, as there is no table for paths. Nothing rejects a repeated id,
// so the first record with it wins. The pointer leads into savedGame.PatrolPaths, so ask only once
// ExportPatrolPaths has added the last path.
ModelSectorPatrolPath* SaveGameModelExporter::GetModelPatrolPath(Ref<AIPatrolPath> path) {
    if (!path) return nullptr;
    for (ModelSectorPatrolPath& record : savedGame.PatrolPaths)
        if (record.Id == path->GetUniqueId()) return &record;
    return nullptr;
}

void SaveGameModelExporter::ExportPatrolPaths() {
    for (const Ref<AIPatrolPath>& path : engine->GetPatrolPaths()) {
        if (!path) continue;
        ModelSectorPatrolPath record;
        record.Id = path->GetUniqueId();
        record.IsLoop = path->IsLoop;
        record.Sector = GetModelSector(path->GetSector());
        // Empty nodes are skipped, so a node's place in the list can differ from its Order, which
        // is saved for that reason.
        for (const Ref<AIPatrolPathNodeBehaviour>& node : path->GetNodes())
            if (node) record.Nodes.push_back({ToVec3(node->GetSectorPosition()), node->Order});
        savedGame.PatrolPaths.push_back(std::move(record));
    }
}

// A moon is a planet unit with a Moon component; planets without one add nothing. The body it
// orbits is null if that has no record.
void SaveGameModelExporter::ExportMoons() {
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector) continue;
        for (const Ref<Unit>& planet : sector->GetUnitsByType(UnitType::Planet)) {
            const Ref<Moon> moon = planet ? planet->GetComponent<Moon>() : Ref<Moon>();
            if (moon)
                savedGame.Moons.push_back(
                    {GetModelUnit(planet), GetModelUnit(moon->OrbitingAroundUnit), ToVec3(moon->OffsetFromPlanet)});
        }
    }
}

// Abandoned ships that wait to be cleared away keep their time; the file holds it in whole seconds.
void SaveGameModelExporter::ExportDitchedUnits() {
    for (const DitchUnitCleanupModule::DitchedUnitCleanupItem& item :
         engine->GetDitchUnitCleanupModule().GetCleanupItems()) {
        // An entry is worth saving only with its unit's record, so one whose unit is gone or was
        // not exported is left out.
        ModelUnit* unit = item.unit ? GetModelUnit(item.unit) : nullptr;
        if (unit) savedGame.DitchedUnitsToBeCleanedUp.push_back({unit, ToInt(item.TimeOfExpiry)});
    }
}

// Export runs this on a thread beside other passes. It may only read the sectors, the units and
// their table, and write its own list; touching more of savedGame here would be a data race.
void SaveGameModelExporter::ExportTractoringUnits() {
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector) continue;
        for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship)) {
            const Ref<TractorTurretComponent> beam = ship ? ship->GetTractorer() : Ref<TractorTurretComponent>();
            // The ship's link to a beam is not enough: the beam must be pulling, and pulling this
            // ship. If ship A still names a beam that now holds B, A gets no entry.
            if (!beam || !beam->IsPullingUnit() || beam->GetTractorTarget() != ship) continue;
            // The order matters: first the ship being pulled, then the unit that carries the beam.
            savedGame.TractorerDataItems.push_back({GetModelUnit(ship), GetModelUnit(beam->GetUnit())});
        }
    }
}
