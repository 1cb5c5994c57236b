/*
 * Makes random things happen in the world: an asteroid sheds cargo, a cargo container appears, or
 * a damaged ship without an owner is placed. Each Generate draws a sector at random and gives up
 * quietly when something it needs is missing; the cargo and ship events then message the local
 * player unless silent. The populator has to fill the ship event's class list before that event
 * first generates, because the weights are built once. On the world's NewGame, the seeder runs the
 * enabled events beneath it silently, and the starter activates the engine's
 * RandomEventsController.
 */
#include "Engine/UniverseEvents/RandomUniverseEvent.h"

#include <cmath>

#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Text/Format.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(RandomUniverseEvent) { schema.Fields(FIELD(MinSeedCount), FIELD(MaxSeedCount), FIELD(World)); }
DESCRIBE(AsteroidYieldEvent) {}
DESCRIBE(NewCargoEvent) {
    schema.Fields(FIELD(MinCreditsValue), FIELD(MaxCreditsValue), FIELD(PossibleCargoClasses), FIELD(MessageText),
                  FIELD(SubjectText), FIELD(UseEngineClasses), FIELD(IncludeEquipment), FIELD(IncludeTraded));
}
DESCRIBE(NewDerilectShip) {
    schema.Fields(FIELD(MinRandomCargoPercentage), FIELD(MaxRandomCargoPercentage), FIELD(NewShipSizePower),
                  FIELD(SpawnInActiveScene), FIELD(MinShieldHealth), FIELD(MaxShieldHealth), FIELD(MaxShipHealth),
                  FIELD(MinShipHealth), FIELD(MinComponentHealth), FIELD(MaxComponentHealth),
                  FIELD(PossibleUnitClasses), FIELD(MessageText), FIELD(SubjectText));
}
DESCRIBE(NewDerilectShipEventUnitClassPopulator) {}
DESCRIBE(RandomUniverseEventsSeeder) {}
DESCRIBE(RandomUniverseEventsStarter) {}

namespace {

constexpr float DeploymentRadius = 20;
constexpr int AsteroidSectorTries = 4;

// Where an event puts what it brings: beyond the gates, clear of everything else.
Vector3 DeploymentPosition(Sector& sector) {
    return SectorExtensions::GetRandomSafeDeploymentSectorPosition(sector, 1.2f, 1.5f, DeploymentRadius,
                                                                   GameController::Instance()->NonOVerlappingUnitsMask);
}

// The result is empty when the active sector is the only one and includeActive is false, so
// callers must test for that before drawing from it.
std::vector<Ref<Sector>> SectorsBesidesActive(const EngineKVO& engine, bool includeActive) {
    std::vector<Ref<Sector>> sectors;
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (includeActive || sector != engine.GetActiveSector()) sectors.push_back(sector);
    return sectors;
}

}  // namespace

// The base

void RandomUniverseEvent::OnCreated() {
    // A World already set is kept; the search through the parents only fills a gap.
    if (!World) World = GetComponentInParent<WorldBase>();
}

// Does nothing without an engine or a local player, so events can call it without testing for
// either. With the subject "Cargo found" and a sector named Vega, the subject line reads "Cargo
// found in the Vega sector".
void RandomUniverseEvent::SendMessage(const std::string& subject, const std::string& sectorName,
                                      const std::string& body, Unit& subjectUnit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>();
    if (!player) return;
    auto message = std::make_shared<PlayerActiveMessage>();
    message->FromText = "# Unknown #";
    message->SubjectText = Format("{0} in the {1} sector", subject, sectorName);
    message->MessageText = body;
    message->AllowDelete = true;
    message->SetSubjectUnitAndPosition(subjectUnit);
    player->AddMessage(message, true, false);
}

// Asteroid yield

void AsteroidYieldEvent::Generate(bool) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const std::vector<Ref<Sector>>& sectors = engine.GetSectors();
    if (sectors.empty()) return;
    // Sectors are drawn afresh each time, so the same one can come up twice. If no draw finds a
    // sector with asteroids, the event passes without effect; otherwise it ends with the first one
    // that has them.
    for (int attempt = 0; attempt < AsteroidSectorTries; ++attempt) {
        const Ref<Sector> sector = CollectionExtensions::GetRandom(sectors);
        const std::vector<Ref<Unit>>& asteroids = sector->GetUnitsByType(UnitType::Asteroid);
        if (asteroids.empty()) continue;
        const Ref<Unit> unit = CollectionExtensions::GetRandom(asteroids);
        if (const Ref<Asteroid> asteroid = unit->GetAsteroid()) asteroid->YieldCargo({.SpawnForceMultiplier = 0.2f});
        return;
    }
}

// Jettisoned cargo

Ref<CargoClass> NewCargoEvent::ChooseCargoClass() const {
    if (!UseEngineClasses)
        return PossibleCargoClasses.empty() ? Ref<CargoClass>() : CollectionExtensions::GetRandom(PossibleCargoClasses);
    std::vector<Ref<CargoClass>> classes;
    for (const Ref<CargoClass>& cargoClass : EngineKVO::Instance()->GetCargoClasses()) {
        // Reserved and deployable classes stay out, even if they are also traded or equipment.
        if (!cargoClass || cargoClass->IsReserved || cargoClass->IsDeployable) continue;
        // A class that is both traded and equipment is added once, so it is no likelier to be
        // drawn. With both flags off the list stays empty.
        if ((IncludeTraded && cargoClass->IsTraded) || (IncludeEquipment && cargoClass->IsEquipment))
            classes.push_back(cargoClass);
    }
    return classes.empty() ? Ref<CargoClass>() : CollectionExtensions::GetRandom(classes);
}

// Rounds up, so the cargo is worth at least the value asked for: 1000 credits at a base price of
// 300 give (1000 + 299) / 300 = 4 units. A price below 1 gives one unit, which also avoids
// dividing by zero. The sum is made in 64 bits because a large value plus the price could overflow
// an int.
int NewCargoEvent::GetQuantity(const CargoClass& cargoClass, int creditsValue) {
    if (cargoClass.BasePrice < 1) return 1;
    return static_cast<int>((std::int64_t{creditsValue} + cargoClass.BasePrice - 1) / cargoClass.BasePrice);
}

void NewCargoEvent::Generate(bool silent) {
    const EngineKVO& engine = *EngineKVO::Instance();
    if (!engine.CargoContainerPrefab) return;
    const Ref<CargoClass> cargoClass = ChooseCargoClass();
    if (!cargoClass) return;
    // The + 1 brings MaxCreditsValue itself into the draw.
    const int value = Random::Range(MinCreditsValue, MaxCreditsValue + 1);
    const int quantity = GetQuantity(*cargoClass, value);
    const std::vector<Ref<Sector>> sectors = SectorsBesidesActive(engine, false);
    if (sectors.empty()) return;
    const Ref<Sector> sector = CollectionExtensions::GetRandom(sectors);
    const Vector3 position = DeploymentPosition(*sector);
    const Ref<Cargo> container =
        Unit::CreateCargoItem(cargoClass, *engine.CargoContainerPrefab, quantity, *sector, position);
    // Silence only suppresses the message; the container is already in the world by now.
    if (!container || silent) return;
    SendMessage(SubjectText, sector->Name, MessageText, *container->GetUnit());
}

// Derelicts

// The costliest class keeps (1/3) to the power of NewShipSizePower of the weight of a free one.
void NewDerilectShip::BuildWeightedClasses() {
    maxShipMoneyValue = 0;
    for (const Ref<UnitClass>& unitClass : PossibleUnitClasses)
        if (unitClass) maxShipMoneyValue = std::max(maxShipMoneyValue, static_cast<float>(unitClass->SaleCost));
    for (const Ref<UnitClass>& unitClass : PossibleUnitClasses) {
        if (!unitClass) continue;
        const float share =
            maxShipMoneyValue > 0 ? static_cast<float>(unitClass->SaleCost) / (1.5f * maxShipMoneyValue) : 0;
        weightedClasses.push_back({unitClass, std::pow(1 - share, NewShipSizePower)});
    }
}

void NewDerilectShip::Generate(bool silent) {
    // The weights are built on first use and then kept, so later changes to PossibleUnitClasses or
    // NewShipSizePower have no effect once they exist.
    if (weightedClasses.empty() && !PossibleUnitClasses.empty()) BuildWeightedClasses();
    const Ref<UnitClass> unitClass = CollectionExtensions::GetRandomWeighted(weightedClasses).unitClass;
    if (!unitClass) return;
    EngineKVO& engine = *EngineKVO::Instance();
    const std::vector<Ref<Sector>> sectors = SectorsBesidesActive(engine, SpawnInActiveScene);
    if (sectors.empty()) return;
    const Ref<Sector> sector = CollectionExtensions::GetRandom(sectors);
    const Vector3 position = DeploymentPosition(*sector);
    const Ref<Unit> ship = CreateShip(*unitClass, *sector, position);
    if (!ship) return;

    // Runs after CreateShip, so it also reaches components fitted there by modding. Each component
    // and each shield facing gets its own draw, which leaves the damage uneven across the ship.
    if (const Ref<UnitComponentHolder> components = ship->GetComponents()) {
        for (const Ref<ComponentBase>& component : components->GetUnitComponents())
            component->SetHealthNormalized(Random::Range(MinComponentHealth, MaxComponentHealth));
        if (const Ref<ShieldComponent> shield = components->shieldComponent)
            for (int facing = 0; facing < ShieldComponent::FacingCount; ++facing)
                shield->SetNormalizedShieldPoints(facing, Random::Range(MinShieldHealth, MaxShieldHealth));
    }
    // Everything after this is for the player alone: the message, then the discovery of the
    // sector, so that the place named in the message is known to the player's faction.
    if (silent) return;
    SendMessage(SubjectText, sector->Name, MessageText, *ship);
    if (const Ref<Faction> playerFaction = engine.GetLocalFaction(); playerFaction && engine.GetLocalPlayer())
        playerFaction->Intel->DiscoverSector(sector);
}

// No faction and no pilot: anyone may claim it.
Ref<Unit> NewDerilectShip::CreateShip(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition) const {
    if (!unitClass.UnitPrefab) return {};
    const Ref<Unit> ship = WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, sector, false, false);
    if (!ship) return {};
    const Ref<ModdedUnitSeederSettings> modding = GameSettings::Current().ModdedUnitSettings;
    // False when there are no modding settings, which is what allows ModUnit below to dereference
    // them on this flag alone.
    const bool mod = modding && ModdedUnitSeeder::ShouldModUnitRandomly(*ship, *modding);
    ship->GetObject().SetLocalPosition(sectorPosition);
    if (const Ref<DestructableUnit> destructable = ship->GetDestructable()) {
        const float draw = Random::Value();
        // Maps a draw onto the health range: with limits of 0.2 and 0.6, a draw of 0.5 gives 0.2 +
        // 0.4 * 0.5 = 0.4.
        destructable->SetHealthNormalized(MinShipHealth + (MaxShipHealth - MinShipHealth) * draw);
    }
    ship->GetObject().SetLocalRotation(Maths::RandomYRotation());
    if (mod) ModdedUnitSeeder::ModUnit(*ship, *modding);
    // Equipment is added whether or not the ship was modded, and only the settings need to exist.
    // It comes after ModUnit, so it is applied to the ship as modded.
    if (modding)
        ModdedUnitSeeder::AddUnitEquipment(*ship, *modding,
                                           Random::Range(MinRandomCargoPercentage, MaxRandomCargoPercentage));
    return ship;
}

// The derelict classes

std::vector<Ref<UnitClass>> NewDerilectShipEventUnitClassPopulator::GetUnitClasses() {
    return AbandonedShipsSeeder::GetUnitClasses();
}

// The classes are there before a new game's seeding fires the event, whenever the game controller is.
void NewDerilectShipEventUnitClassPopulator::OnCreated() {
    newDerilectShipEvent = GetComponent<NewDerilectShip>();
    Populate();
}

// Tries again at each update, for the case where the game controller did not yet exist when this
// was created.
void NewDerilectShipEventUnitClassPopulator::OnUpdate() { Populate(); }

// Replaces the event's class list once and then destroys this component, as its work is done.
// Until there is a game controller it returns without setting the flag, so a later call can still
// succeed. The flag stops a second fill if another call comes after Destroy.
void NewDerilectShipEventUnitClassPopulator::Populate() {
    if (hasInitialised || !GameController::Instance()) return;
    if (newDerilectShipEvent) newDerilectShipEvent->PossibleUnitClasses = GetUnitClasses();
    hasInitialised = true;
    Destroy(*this);
}

// The new-game seeder

void RandomUniverseEventsSeeder::OnCreated() {
    world = GetComponentInParent<WorldBase>();
    if (!world) return Log::Error("RandomUniverseEventsSeeder expects parent world object");
    // Seeding waits for NewGame and does not run at creation, so a world that never raises NewGame
    // gets no seeded events.
    world->NewGame.Subscribe(*this, [this](WorldBase&) { Seed(); });
}

void RandomUniverseEventsSeeder::Seed() {
    for (const Ref<RandomUniverseEvent>& event : GetComponentsInChildren<RandomUniverseEvent>()) {
        if (!event || !event->IsEnabled()) continue;
        // The + 1 makes MaxSeedCount reachable: limits of 2 and 4 are meant to give 2, 3 or 4
        // rounds.
        const int count = Random::Range(event->MinSeedCount, event->MaxSeedCount + 1);
        // The event is tested before each round, so the loop ends early if the reference no longer
        // holds.
        for (int i = 0; i < count && event; ++i) event->GenerateSilent();
    }
}

// Starting the engine's events

void RandomUniverseEventsStarter::OnCreated() {
    world = GetComponentInParent<WorldBase>();
    if (!world) return Log::Error("RandomUniverseEventsStarter expects parent world object");
    world->NewGame.Subscribe(*this, [this](WorldBase&) { Start(); });
}

// Leaves quietly if the world has no engine or the engine no controller. The controller's object
// is made active before Init is called, and that order should be kept.
void RandomUniverseEventsStarter::Start() {
    const Ref<EngineKVO> engine = world->GetEngine();
    const Ref<RandomUniverseEventsController> controller =
        engine ? engine->RandomEventsController : Ref<RandomUniverseEventsController>();
    if (!controller) return;
    controller->GetObject().SetActive(true);
    controller->Init();
}
