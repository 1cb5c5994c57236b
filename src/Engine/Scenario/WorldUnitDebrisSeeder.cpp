/*
 * Waits for the parent world to raise NewGame, then makes one pass over the sectors and rolls for
 * a wreck in each. A sector that wins the roll gets a wreck of a random class at a random position
 * and, where the engine has a container prefab, some cargo beside it. Both are set not to expire.
 */
#include "Engine/Scenario/WorldUnitDebrisSeeder.h"

#include <cmath>

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitDebris.h"
#include "Math/Random.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(WorldUnitDebrisSeeder) {
    schema.Fields(FIELD(ChanceOfNewGameShipDebris), FIELD(world), FIELD(NewGameShipDebrisClasses));
}

namespace {

constexpr float WreckRadius = 20;
constexpr float ContainerDistance = 30;

std::vector<Ref<CargoClass>> SalvageableCargoClasses(const EngineKVO& engine) {
    std::vector<Ref<CargoClass>> classes;
    for (const Ref<CargoClass>& cargoClass : engine.GetCargoClasses())
        if (cargoClass && cargoClass->IsTraded && !cargoClass->IsReserved) classes.push_back(cargoClass);
    return classes;
}

}  // namespace

void WorldUnitDebrisSeeder::OnCreated() {
    world = GetComponentInParent<WorldBase>();
    if (!world) return Log::Error("WorldUnitDebrisSeeder expects parent world object");
    world->NewGame.Subscribe(*this, [this](WorldBase&) { OnNewGame(); });
}

void WorldUnitDebrisSeeder::OnNewGame() {
    // Unsubscribing first makes this a single seeding, even if the event is raised again.
    world->NewGame.Unsubscribe(*this);
    const Ref<EngineKVO> engine = world->GetEngine();
    // Walks a copy, so the engine's list may change while wrecks are made.
    for (const Ref<Sector>& sector : std::vector(engine->GetSectors())) {
        const float draw = Random::Value();
        // The exponent makes the odds fall with security. At a chance of 0.1, level 0 needs a draw
        // under 0.1, level 0.5 one under 0.01 since its root is compared, and level 1 turns every
        // draw into 1, which fails.
        if (std::pow(draw, 1 - sector->SecurityLevel) < ChanceOfNewGameShipDebris) CreateShipDebris(*sector);
    }
}

void WorldUnitDebrisSeeder::CreateShipDebris(Sector& sector) {
    const LayerMask mask = GameController::Instance()->NonOVerlappingUnitsMask;
    CreateShipDebris(sector,
                     SectorExtensions::GetRandomSafeDeploymentSectorPosition(sector, 1.2f, 1.5f, WreckRadius, mask));
}

void WorldUnitDebrisSeeder::CreateShipDebris(Sector& sector, Vector3 sectorPosition) {
    if (NewGameShipDebrisClasses.empty()) return;
    const Ref<UnitClass> wreckClass = CollectionExtensions::GetRandom(NewGameShipDebrisClasses);
    const EngineKVO& engine = *EngineKVO::Instance();
    const std::vector<Ref<CargoClass>> cargoClasses = SalvageableCargoClasses(engine);
    // Checked before anything is created, so no wreck is made when no cargo qualifies.
    if (!wreckClass || cargoClasses.empty()) return;
    const Ref<CargoClass> cargoClass = CollectionExtensions::GetRandom(cargoClasses);

    const Ref<UnitDebris> wreck = wreckClass->CreateDebris(*EngineKVO::Instance(), sector, sectorPosition);
    if (!wreck)
        return Log::Warning("No wreck of {0} could be made: the game has no scrap or no wreck classes",
                            wreckClass->GetClassName());
    wreck->Expires = false;

    if (!engine.CargoContainerPrefab) return;
    // Turning a level vector about the up axis keeps the container at the wreck's height, 30 away
    // and so outside its radius of 20.
    const Vector3 beside =
        sectorPosition + AngleAxis(Random::Range(0.f, 360.f), Axis::Up) * (Axis::Forward * ContainerDistance);
    const int quantity = Random::Range(1, 10);
    if (const Ref<Cargo> container =
            Unit::CreateCargoItem(cargoClass, *engine.CargoContainerPrefab, quantity, sector, beside))
        container->Expires = false;
}
