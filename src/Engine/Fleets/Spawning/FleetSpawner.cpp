/*
 * Keeps at most one fleet of its own alive and replaces it after a delay. While its sector is
 * active, each update may lead to a check of the timer and the spawn conditions; a successful
 * check creates the fleet, subscribes to its events and gives it copies of the child orders. When
 * the fleet runs out of pilots or objectives and the matching option is on, it is destroyed, and
 * clearing spawnedGroup schedules the next one. Either Init or InitRestored must run first, since
 * they set the engine and sector used later.
 */
#include "Engine/Fleets/Spawning/FleetSpawner.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/Spawning/FleetSpawn.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(FleetSpawner) {
    schema.Fields(FIELD(Prefab), FIELD(PilotPrefabs), FIELD(UnitClasses), FIELD(MinUnitCount), FIELD(MaxUnitCount),
                  FIELD(faction), FIELD(HomeBaseUnit), FIELD(HomeSector), FIELD(NamePrefix), FIELD(ShipDesignation),
                  FIELD(ShipName), FIELD(AllowRespawnInActiveScene), FIELD(RespawnWhenNoObjectives),
                  FIELD(RespawnWhenNoPilots), FIELD(InitialSpawnTimeRandomness), FIELD(MinTimeBeforeSpawn),
                  FIELD(MaxTimeBeforeSpawn), FIELD(SpawnTimeRandomness), FIELD(NextSpawnTime), FIELD(orders));
}

// Treats NextSpawnTime as a delay and makes it an absolute scenario time: 30, at elapsed time 100
// with a random part of 10, becomes 140. InitRestored leaves the time as it stands. It runs first
// here because it sets the engine.
void FleetSpawner::Init() {
    if (hasInit) return;
    InitRestored();
    NextSpawnTime += engine->ScenarioElapsedTime + Random::Value() * InitialSpawnTimeRandomness;
}

void FleetSpawner::InitRestored() {
    // Without this guard a second call would register the spawner twice.
    if (hasInit) return;
    hasInit = true;
    engine = EngineKVO::Instance();
    engine->FleetSpawners.push_back(this);
    FindScene();
    FindSpawnDock();
    UpdateObjectives();
}

void FleetSpawner::FindScene() { sector = GetComponentInParent<Sector>(); }

void FleetSpawner::FindSpawnDock() { SpawnDock = GetComponentInParent<Unit>(); }

// Found orders are sorted by object name, so names set the sequence in which they are added.
// Orders already listed keep their places, which makes repeated calls harmless to the list.
void FleetSpawner::UpdateObjectives() {
    std::vector<Ref<FleetOrder>> found = GetComponentsInChildren<FleetOrder>(Inactive::Include);
    std::ranges::stable_sort(found, [](const auto& a, const auto& b) {
        return Strings::Compare(a->GetObject().GetName(), b->GetObject().GetName()) < 0;
    });
    for (const Ref<FleetOrder>& order : found)
        if (std::ranges::count(orders, order) == 0) orders.push_back(order);
}

void FleetSpawner::OnUpdate() {
    if (sector && sector->IsActive()) Tick();
}

void FleetSpawner::OnDestroyed() {
    spawnedGroup = {};
    // The engine is null if the spawner was never initialised.
    if (engine) std::erase(engine->FleetSpawners, Ref(this));
}

void FleetSpawner::Tick() {
    constexpr float SpawnCheckFreq = 2;  // seconds
    if (!EngineKVO::LoadedAndReady() || !hasInit || !sector || spawnedGroup || Time::Now() <= nextSpawnCheck) return;
    // Set before the remaining checks, so a refused or failed attempt also waits 2 seconds for the
    // next.
    nextSpawnCheck = Time::Now() + SpawnCheckFreq;
    if (engine->ScenarioElapsedTime <= NextSpawnTime || !CanSpawn()) return;

    const Ref<Fleet> fleet = SpawnGroup();
    if (!fleet) return;
    SetSpawnedGroup(fleet);
    AddOrdersToFleet(*fleet);
    ++SpawnCounter;
}

// A dockable spawn dock, an inactive sector, the respawn option or the lack of a player unit each
// lifts the distance rule. Otherwise the player must be farther away than the set minimum.
bool FleetSpawner::CanSpawn() const {
    const GameSettings& settings = GameSettings::Current();
    if (!settings.AllowAiGroupSpawners) return false;
    const Ref<Unit> player = engine->GetPlayerUnit();
    if (CanSpawnAtSpawnDock() || !sector->IsActive() || AllowRespawnInActiveScene || !player) return true;
    return Distance(GetObject().GetPosition(), player->GetObject().GetPosition()) >
           settings.AIGroupSpawnMinPlayerDistance;
}

bool FleetSpawner::CanSpawnAtSpawnDock() const { return SpawnDock && SpawnDock->IsDockable(); }

std::optional<FleetSpawnParams> FleetSpawner::CreateSpawnParams() const {
    const auto refuse = [this](const char* lack) {
        Log::Warning("{0}: AIGroupSpawner has {1}", this, lack);
        return std::nullopt;
    };
    if (!Prefab) return refuse("no group prefab set");
    if (UnitClasses.empty()) return refuse("no unit prefabs set");
    // The upper bound is exclusive, hence the + 1: limits of 2 and 4 give 2, 3 or 4 ships.
    const int shipCount = Random::Range(MinUnitCount, MaxUnitCount + 1);
    if (shipCount <= 0) return refuse("unit zero count");

    FleetSpawnParams params;
    params.faction = faction;
    params.FleetPrefab = Prefab;
    params.HomeBase = HomeBaseUnit;
    params.HomeSector = HomeSector;
    params.TargetDock = SpawnDock;
    params.TargetSector = sector;
    // Made local because SpawnGroupFromParams converts it back to world space. It goes unused when
    // there is a dock.
    params.TargetSectorPosition = sector->ToLocalPosition(GetObject().GetPosition());
    params.Ships.resize(shipCount);
    // Pilot and class are drawn separately for each ship, so repeats and any pairing can occur.
    for (FleetSpawnShipParams& ship : params.Ships) {
        ship.PilotPrefab = CollectionExtensions::GetRandom(PilotPrefabs);
        ship.unitClass = CollectionExtensions::GetRandom(UnitClasses);
    }
    return params;
}

Ref<Fleet> FleetSpawner::SpawnGroup() {
    const std::optional<FleetSpawnParams> params = CreateSpawnParams();
    return params ? FleetSpawn::SpawnGroupFromParams(*params) : nullptr;
}

// The fleet gets copies, so the originals stay here for the next fleet. A copy is activated
// because UpdateObjectives also collects inactive orders.
void FleetSpawner::AddOrdersToFleet(Fleet& group) const {
    for (const Ref<FleetOrder>& order : orders) {
        if (!order) continue;
        const Ref<FleetOrder> copy = Instantiate(*order, group.GetObject());
        copy->UniqueId = -1;
        copy->GetObject().SetActive(true);
        group.EnqueueOrder(copy, true);
    }
}

void FleetSpawner::SetSpawnedGroup(Ref<Fleet> value) {
    // The exchange stores the new fleet before the handler runs and hands it the old one. Setting
    // the same fleet again does nothing, which avoids a double subscription.
    if (value != spawnedGroup) OnSpawnGroupChanged(std::exchange(spawnedGroup, value));
}

void FleetSpawner::OnSpawnGroupChanged(Ref<Fleet> oldGroup) {
    if (oldGroup) {
        oldGroup->AllObjectivesRemoved.Unsubscribe(*this);
        oldGroup->AllPilotsRemoved.Unsubscribe(*this);
    }
    if (!spawnedGroup) return SetNextSpawnTime();
    spawnedGroup->AllObjectivesRemoved.Subscribe(*this, &FleetSpawner::OnAllObjectivesRemoved);
    spawnedGroup->AllPilotsRemoved.Subscribe(*this, &FleetSpawner::OnAllPilotsRemoved);
}

// With a minimum of 60, a maximum of 120 and a random extra of 15, the delay falls between 60 and
// 135. At elapsed time 1000, the next spawn is due between 1060 and 1135.
void FleetSpawner::SetNextSpawnTime() {
    const float longestDelay = MaxTimeBeforeSpawn + SpawnTimeRandomness * Random::Value();
    NextSpawnTime = EngineKVO::Instance()->ScenarioElapsedTime + Random::Range(MinTimeBeforeSpawn, longestDelay);
}

void FleetSpawner::OnAllPilotsRemoved(Fleet& sender) {
    if (!RespawnWhenNoPilots) return;
    Log::Warning("Destroying group \"{0}\" because no pilots left", sender);
    DestroySpawnedGroup();
}

void FleetSpawner::OnAllObjectivesRemoved(Fleet& sender) {
    if (!RespawnWhenNoObjectives) return;
    Log::Warning("Destroying group \"{0}\" because no objectives left", sender);
    DestroySpawnedGroup();
}

void FleetSpawner::DestroySpawnedGroup() {
    const Ref<Fleet> fleet = spawnedGroup;
    if (!fleet) return;
    // Clearing the field first unsubscribes from the fleet, so removing its pilots below cannot
    // call back into these handlers. The local reference is needed because the field is empty from
    // here on.
    SetSpawnedGroup({});
    fleet->DestroyPilotsAndShips();
    fleet->SafeDestroy();
}
