/*
 * Supplies the load data for a universe game, trims traders' cargo on initialisation and spawns
 * the units that belong to the chosen starting role. Each UniverseWorldSpawnData names a role and
 * an index into its unit list; Spawn creates that unit for the player's faction and places it
 * according to the object's parent in the scene. If the unit is the one the chosen role reserves
 * for the player, the local person is put aboard.
 */
#include "Engine/Scenario/UniverseWorld.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/TraderCargoTrimmer.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Relations/FactionSetup.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(UniverseWorld) {
    schema.Fields(FIELD(DefaultGameTypeInfo), FIELD(DefaultPilotName), FIELD(ScavengerModeTractorTurretClass));
}
DESCRIBE(UniverseWorldSpawnData) { schema.Fields(FIELD(GameTypeInfo), FIELD(SpawnedUnitIndex), FIELD(PlayerVirtue)); }

std::shared_ptr<ScenarioLoadData> UniverseWorld::CreateDefaultLoadData() {
    auto data = std::make_shared<UniverseScenarioData>();
    data->scenarioInfo = scenarioInfo;
    data->GameTypeInfo = DefaultGameTypeInfo;
    data->PilotName = DefaultPilotName;
    return data;
}

// No loaded data gives an empty pointer, which callers must check for; data of another scenario
// type throws instead.
std::shared_ptr<UniverseScenarioData> UniverseWorld::GetUniverseScenarioData() const {
    const std::shared_ptr<ScenarioLoadData> data = GetLastLoadedData();
    if (!data) return {};
    auto universe = std::dynamic_pointer_cast<UniverseScenarioData>(data);
    if (!universe)
        throw std::runtime_error(
            "Ooops.. looks like you are trying to start a new universe game but there is no valid scenario data.");
    return universe;
}

void UniverseWorld::OnInit() {
    WorldAdvanced::OnInit();
    if (engine->EconomySettings->TrimTraderCargo) TrimTraderCargos();
}

void UniverseWorld::TrimTraderCargos() {
    const Ref<Faction> playerFaction = engine->GetLocalFaction();
    // Iterates over a copy, so the engine's own list may change during trimming without
    // invalidating the loop. The player's units keep their cargo.
    for (const Ref<CargoTrader>& trader : std::vector(engine->Traders)) {
        const Ref<Unit> unit = trader ? trader->GetUnit() : nullptr;
        if (!unit || (playerFaction && unit->GetFaction() == playerFaction)) continue;
        TraderCargoTrimmer::Trim(*trader);
    }
}

// A negative index means that the spawn point creates no unit; an index past the end also gives an
// empty reference, which Spawn reports as an error.
Ref<UniverseGameTypeSpawnUnit> UniverseWorldSpawnData::GetSpawnedUnitInfo() const {
    if (!GameTypeInfo || SpawnedUnitIndex < 0 || SpawnedUnitIndex >= std::ssize(GameTypeInfo->SpawnUnits)) return {};
    return GameTypeInfo->SpawnUnits[SpawnedUnitIndex];
}

bool UniverseWorldSpawnData::IsPlayerSpawn() const {
    const Ref<UniverseGameTypeSpawnUnit> spawn = GetSpawnedUnitInfo();
    // Compares identity, not content: the role's PlayerSpawnUnit must be the same object as the
    // entry in SpawnUnits. A non-empty spawn implies that GameTypeInfo is set.
    return spawn && spawn == GameTypeInfo->PlayerSpawnUnit;
}

Ref<Unit> UniverseWorldSpawnData::Spawn(UniverseWorld& world, const UniverseScenarioData* scenarioData) {
    // Comes before the index check, so a spawn point without a unit can still serve to set faction
    // attitudes.
    if (const Ref<FactionSetup> setup = GetComponent<FactionSetup>()) setup->ApplyAttitudes();
    if (SpawnedUnitIndex < 0) return {};
    const Ref<UniverseGameTypeSpawnUnit> spawn = GetSpawnedUnitInfo();
    if (!spawn) {
        Log::Error("The unit index {0} is invalid for this game type", SpawnedUnitIndex);
        return {};
    }
    EngineKVO& engine = *world.GetEngine();
    const Ref<Faction> playerFaction = engine.GetLocalFaction();
    if (playerFaction) playerFaction->Virtue = PlayerVirtue;

    // Spawned without a sector; the sector and position follow below, once the parent is known.
    const Ref<Unit> unit = WorldHelper::SpawnUnit(*spawn->unitClass->UnitPrefab, {}, true, true, false);
    if (const Ref<DestructableUnit> destructable = unit->GetDestructable())
        destructable->SetHealthNormalized(spawn->HealthMultiplier);
    unit->SetFaction(playerFaction);
    // The role chosen for this game decides who goes aboard, not the role of this spawn point, so
    // the player does not board a unit meant for another role.
    const Ref<UniverseGameTypeInfo> chosen = scenarioData ? scenarioData->GameTypeInfo : nullptr;
    if (chosen && spawn == chosen->PlayerSpawnUnit) {
        if (const Ref<Person> person = engine.GetLocalPerson()) person->SetCurrentUnit(unit);
    }

    // The enclosing unit is tried before the sector, so a spawn point on a station inside a sector
    // docks there. The new unit enters the host's sector before docking; if docking fails, it is
    // put at an undocking position near the host.
    if (const Ref<Unit> host = GetObject().GetComponentInParent<Unit>()) {
        unit->SetSector(host->GetSector());
        if (!unit->GetComponents()->TryDockInUnit(host))
            unit->GetObject().SetLocalPosition(UnitExtensions::GetSafeUndockSectorPosition(*host, unit, 1));
    } else if (const Ref<Sector> sector = GetObject().GetComponentInParent<Sector>()) {
        unit->SetSector(sector);
        Vector3 position = sector->ToLocalPosition(GetObject().GetPosition());
        // Flattens the position onto the sector's plane, whatever height the spawn point has.
        position.y = 0;
        unit->GetObject().SetLocalPosition(position);
        unit->GetObject().SetRotation(GetObject().GetRotation());
    } else {
        Log::Error("Unable to determine to spawn unit in ");
    }
    // Done last and for this spawn point's own role, so each unit a scavenger start creates goes
    // through it.
    if (GameTypeInfo && GameTypeInfo->GameType == UniverseGameType::Scavenger)
        ApplySpecificGameModesToSingleUnit(world, *unit);
    return unit;
}

void UniverseWorldSpawnData::ApplySpecificGameModesToSingleUnit(const UniverseWorld& world, Unit& unit) const {
    if (!world.ScavengerModeTractorTurretClass)
        return Log::Warning(
            "Cannot install a tractor beam on the player's ship because world hasn't defined a tractor beam type");
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (holder) {
        // Fits only the first tractor bay and then returns, so the warning below is reached only
        // when the unit has no such bay or no component holder.
        for (const Ref<ComponentBay>& bay : holder->GetBays()) {
            if (!bay || !bay->bayType || bay->bayType->bayType != BayType::TractorBeam) continue;
            if (const Ref<ComponentBase> installed = bay->InstallComponent(*world.ScavengerModeTractorTurretClass))
                installed->SetUserPowered(true);
            return;
        }
    }
    Log::Warning("Cannot install a tractor beam on the player's ship because couldn't find the right bay type");
}
