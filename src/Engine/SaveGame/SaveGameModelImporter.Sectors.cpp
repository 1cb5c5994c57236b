/*
 * Restores things that live in sectors: patrol paths, moon orbits, ditched units awaiting cleanup
 * and active tractor beams. It also places planets and moons anew for old games. Apart from the
 * patrol paths, which are created here, the methods work on units already in the engine, so units
 * and sectors have to be loaded first. Records whose units cannot be found are skipped, with a
 * message only in the case of moons.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitPlanet.h"
#include "Engine/Application/Versioning.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Engine/WorldSeeding/AsteroidSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"

using namespace SaveGameValues;

// Each path becomes a scene object with one child object per node. Node positions are local to the
// path, and the sequence is carried by Order.
void SaveGameModelImporter170::ImportPatrolPaths() {
    for (const ModelSectorPatrolPath& record : savedGame->PatrolPaths) {
        const Ref<AIPatrolPath> path = NewSceneObject<AIPatrolPath>();
        path->GetObject().SetName("AIPatrolPath");
        path->SetUniqueId(record.Id);
        path->SetSector(engine->GetSectorById(IdOf(record.Sector)));
        path->IsLoop = record.IsLoop;
        for (const ModelSectorPatrolPathNode& nodeRecord : record.Nodes) {
            const Ref<AIPatrolPathNodeBehaviour> node = NewSceneObject<AIPatrolPathNodeBehaviour>(path->GetObject());
            node->GetObject().SetLocalPosition(Finite(ToVector3(nodeRecord.SectorPosition)));
            node->Order = nodeRecord.Order;
        }
        // Init comes after the loop so that the path already has its nodes.
        path->Init();
    }
}

// A moon needs both its own unit and the unit it orbits; if either is missing, its id is reported
// and the record skipped. A unit without a Moon component is passed over silently.
void SaveGameModelImporter170::ImportMoons() {
    for (const ModelMoon& record : savedGame->Moons) {
        const Ref<Unit> unit = FindUnit(record.Unit);
        if (!unit) {
            MissingUnitMessage(IdOf(record.Unit));
            continue;
        }
        const Ref<Unit> orbited = FindUnit(record.OrbitUnit);
        if (!orbited) {
            MissingUnitMessage(IdOf(record.OrbitUnit));
            continue;
        }
        const Ref<Moon> moon = unit->GetComponent<Moon>();
        if (!moon) continue;
        moon->OrbitingAroundUnit = orbited;
        moon->OffsetFromPlanet = Finite(ToVector3(record.OffsetFromPlanet));
        // The unit may already be on show in the active sector. Its view is repositioned last, so
        // that it uses the orbit and offset just restored.
        if (const Ref<ActiveUnit> active = unit->GetActiveUnit())
            if (const Ref<ActiveUnitMoon> view = active->GetObject().GetComponent<ActiveUnitMoon>()) view->Reposition();
    }
}

// Games begun before 1.7.22 placed planets and moons badly. They are placed once again, and the game then counts as
// begun by this version, so that the next load leaves them where they are.
void SaveGameModelImporter170::FixUpPlanetsAndMoons(Version createdVersion) {
    // The version tested is the one the game was begun with, not the one that wrote the file:
    // 1.7.21 is placed again, 1.7.22 is left alone.
    if (!(createdVersion < Version{1, 7, 22})) return;
    engine->GetWorld()->CreatedVersion = Versioning::Version;
    const Ref<WorldSeedSettings> seeding = GameSettings::Current().DefaultWorldSeedSettings;
    const Ref<CreatePlanetsSeederSettings> settings =
        seeding ? seeding->createPlanetsSeederSettings : Ref<CreatePlanetsSeederSettings>();
    // Reached only for games that need the new placement, so newer games load even without these
    // settings.
    if (!settings) throw std::runtime_error("The game settings name no planet seeding settings");
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector) continue;
        // Runs on a copy of the sector's list, so moving planets cannot upset the loop. Moons are
        // in this list too and are told apart by their Moon component, since they are placed by
        // their orbit and not by a random position in the sector.
        for (const Ref<Unit>& planet : std::vector(sector->GetUnitsByType(UnitType::Planet))) {
            if (!planet) continue;
            if (const Ref<Moon> moon = planet->GetComponent<Moon>())
                CreatePlanetsSeeder::RandomizeMoon(*moon, *settings);
            else
                planet->GetObject().SetLocalPosition(
                    CreatePlanetsSeeder::GetRandomPlanetLocalPosition(*sector, *settings));
        }
    }
}

// The list is handed over even when it is empty. Units that cannot be found are left out, so each
// item refers to a unit that exists.
void SaveGameModelImporter170::ImportDitchedUnits() {
    std::vector<DitchUnitCleanupModule::DitchedUnitCleanupItem> items;
    for (const ModelDitchedUnit& record : savedGame->DitchedUnitsToBeCleanedUp)
        if (const Ref<Unit> unit = FindUnit(record.Unit))
            items.push_back({unit, static_cast<double>(record.ExpiryTime)});
    engine->GetDitchUnitCleanupModule().SetCleanupItems(std::move(items));
}

// A beam is resumed only if both units exist and share a sector, and if the pulling unit has a
// tractor turret. The turret is reached through the unit's components, so these must be fitted
// before this runs.
void SaveGameModelImporter170::ImportTractoringUnits() {
    for (const ModelTractorerDataItem& item : savedGame->TractorerDataItems) {
        const Ref<Unit> tractoring = FindUnit(item.TractoringUnit);
        const Ref<Unit> tractored = FindUnit(item.TractoredUnit);
        if (!tractoring || !tractored || tractoring->GetSector() != tractored->GetSector()) continue;
        const Ref<UnitComponentHolder> holder = tractoring->GetComponents();
        const Ref<TractorTurretComponent> beam = holder ? holder->GetTractorTurret() : Ref<TractorTurretComponent>();
        if (beam) beam->PullUnit(tractored);
    }
}
