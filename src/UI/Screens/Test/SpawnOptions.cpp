/*
 * Runs three god mode panels: fixed buttons that spawn ready-made groups around the player, a list
 * of unit classes and a list of cargo classes. The two lists build their buttons once on creation,
 * and a click then takes count or quantity, owner and position from the widgets and the local unit
 * as they stand at that moment. Both share the owner toggles, where a null faction is a valid
 * answer meaning abandoned and a missing owner is an exception. Results and refusals reach the
 * screen through GodModeMessages, and caught exceptions also go to the log.
 */
#include "UI/Screens/Test/SpawnOptions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitSeries.h"
#include "Engine/WorldPopulation/SpawnUtils.h"
#include "Engine/WorldSeeding/AsteroidSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Math/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/Screens/StationPlacement/BuildModeHelper.h"
#include "UI/Screens/Test/GodModeMessages.h"

// These buttons are required because OnCreated subscribes to each one without a null check.
DESCRIBE(SpawnOptions) {
    schema.Fields(REQUIRED(SpawnEveryShipButton), REQUIRED(SpawnBanditHorde),
                  REQUIRED(SpawnBanditHordeMultiSectorButton), REQUIRED(SpawnEveryStationButton),
                  REQUIRED(SpawnPlayerFleet8SmallShipsButton), REQUIRED(SpawnPlayerFleet8LargeShipsButton),
                  REQUIRED(SpawnPlayerMiningFleetButton), REQUIRED(SpawnPlayerPropertyLowButton),
                  REQUIRED(SpawnPlayerPropertyMediumButton), REQUIRED(SpawnPlayerPropertyHighButton),
                  REQUIRED(SpawnAsteroidTypeA), REQUIRED(SpawnAsteroidTypeH));
}
// The owner toggles are optional: IsOn reads a missing one as off, so a panel may leave some out.
DESCRIBE(SpawnOwnerToggles) {
    schema.Fields(FIELD(SpawnOwnershipPlayerToggle), FIELD(SpawnOwnershipBanditsToggle),
                  FIELD(SpawnOwnershipAbandonedToggle), FIELD(SpawnOwnershipCurrentTargetToggle));
}
// CreateFleetToggle goes through IsOn and may be absent. The widgets marked as required are
// dereferenced unchecked, in OnCreated or in the code it calls.
DESCRIBE(SpawnUnitTypeOptions) {
    schema.Fields(FIELD(CreateFleetToggle), FIELD(UnitTypeFilter), FIELD(Spacing), REQUIRED(ButtonsTransform),
                  REQUIRED(ButtonPrefab), REQUIRED(CountSlider), REQUIRED(CountSliderText));
}
DESCRIBE(SpawnCargoContainerOptions) {
    schema.Fields(FIELD(SliderPower), FIELD(MinQuantity), FIELD(MaxQuantity), REQUIRED(ButtonsTransform),
                  REQUIRED(ButtonPrefab), REQUIRED(QuantitySlider), REQUIRED(CountSliderText));
}

namespace {

// Used both as the size asked for and as the number in the message, so the two can't drift apart.
constexpr int FleetSize = 8;
constexpr float FleetDistance = 200;
constexpr float UnitRowDistance = 300;
constexpr float ContainerDistance = 50;
constexpr float AsteroidDistance = 100;
// Compared with a fresh random draw for each sector once some horde has been spawned.
constexpr float MultiSectorHordeChance = 0.3f;

// Dereferences the instance unchecked, so it is for code that runs while the engine exists. The
// two class list getters, which run during creation, test the instance themselves and return an
// empty list instead.
EngineKVO& SpawnEngine() { return *EngineKVO::Instance(); }

bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }

// Ahead of the player's unit, in the active sector.
template <class Spawn>
void SpawnPlayerFleet(Spawn spawn) {
    const Ref<Faction> faction = SpawnEngine().GetLocalFaction();
    const Ref<Sector> sector = SpawnEngine().GetActiveSector();
    // Without a faction or an active sector the click ends here with no message.
    if (!faction || !sector) return;
    spawn(*faction, *sector,
          SpawnUtils::GetSpawnSectorPositionFromLocalUnit(SpawnEngine().GetLocalUnit(), FleetDistance), FleetSize);
    // The number is the size requested; whatever the spawn function returns is not looked at.
    GodModeMessages::Show(Format("{0} ships were spawned in current sector", FleetSize));
}

// Keeps a std::exception from leaving a click handler. It is only logged, and since the throw
// skips the rest of the action, no success message appears.
template <class Action>
void Guarded(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

Ref<Button> MakeButton(Button& prefab, Ref<SceneObject> parent, const std::string& caption) {
    const Ref<Button> button = Instantiate(prefab, parent);
    // Resets the local scale to 1 after parenting, so the button has no scale of its own whatever
    // the prefab carried.
    button->GetObject().SetLocalScale({1, 1, 1});
    ButtonExtensions::SetText(*button, caption);
    return button;
}

}  // namespace

// Wires each fixed button to its action. The handlers capture nothing from the component, which is
// why the methods they call can be static.
void SpawnOptions::OnCreated() {
    SpawnEveryShipButton->Clicked.Subscribe(*this, [] {
        Guarded([] {
            GodModeMessages::Show(Format("{0} ships were spawned in current sector", SpawnUtils::SpawnEveryShip()));
        });
    });
    SpawnBanditHorde->Clicked.Subscribe(*this, [] {
        const Ref<Sector> sector = SpawnEngine().GetLocalPlayerSector();
        // Without a player sector the count stays 0 and the message still appears, reporting 0
        // ships.
        const int count = sector ? SpawnUtils::SpawnBanditHordesAtRandomSectorPositions(*sector, 2, 5) : 0;
        GodModeMessages::Show(Format("{0} ships were spawned in current sector", count));
    });
    SpawnBanditHordeMultiSectorButton->Clicked.Subscribe(*this, &SpawnOptions::SpawnBanditHordeMultiSectorButtonClick);
    SpawnEveryStationButton->Clicked.Subscribe(*this, [] {
        GodModeMessages::Show(Format("{0} stations were spawned in current sector", SpawnUtils::SpawnEveryStation()));
    });
    // The three fleet buttons differ only in the function handed to SpawnPlayerFleet, so each such
    // function must accept faction, sector, position and size in that order.
    SpawnPlayerFleet8SmallShipsButton->Clicked.Subscribe(
        *this, [] { Guarded([] { SpawnPlayerFleet(SpawnUtils::SpawnFleetWithSmallUnits); }); });
    SpawnPlayerFleet8LargeShipsButton->Clicked.Subscribe(
        *this, [] { Guarded([] { SpawnPlayerFleet(SpawnUtils::SpawnFleetWithLargerUnits); }); });
    SpawnPlayerMiningFleetButton->Clicked.Subscribe(
        *this, [] { Guarded([] { SpawnPlayerFleet(SpawnUtils::SpawnFleetWithLargerMiningUnits); }); });
    // From low to high the chances rise while the power arguments fall: stations go from 0.08 with
    // power 8 to 0.25 with power 4, ships from 0.16 with power 5 to 0.35 with power 1.
    SpawnPlayerPropertyLowButton->Clicked.Subscribe(*this, [] { SpawnPlayerProperty(0.08f, 0.16f, 8, 5); });
    SpawnPlayerPropertyMediumButton->Clicked.Subscribe(*this, [] { SpawnPlayerProperty(0.15f, 0.2f, 6, 3); });
    SpawnPlayerPropertyHighButton->Clicked.Subscribe(*this, [] { SpawnPlayerProperty(0.25f, 0.35f, 4, 1); });
    SpawnAsteroidTypeA->Clicked.Subscribe(
        *this, [] { Guarded([] { SpawnAsteroid(GameController::Instance()->unitClasses->AsteroidTypeA); }); });
    SpawnAsteroidTypeH->Clicked.Subscribe(
        *this, [] { Guarded([] { SpawnAsteroid(GameController::Instance()->unitClasses->AsteroidTypeH); }); });
}

void SpawnOptions::SpawnBanditHordeMultiSectorButtonClick() {
    int total = 0;
    // The loop walks its own copy of the list, so a change to the engine's list during spawning
    // can't invalidate the iteration.
    for (const Ref<Sector>& sector : std::vector(SpawnEngine().GetSectors())) {
        // Drawn before the test, so each entry uses up one random value whether or not it gets a
        // horde.
        const float draw = Random::Value();
        // Until something has been spawned each sector is tried regardless of the draw, so the
        // button doesn't come up empty by bad luck. If the first sector yields 6 ships, a second
        // with a draw of 0.5 is skipped and a third with 0.2 gets its hordes.
        if (sector && (total == 0 || draw < MultiSectorHordeChance))
            total += SpawnUtils::SpawnBanditHordesAtRandomSectorPositions(*sector, 2, 5);
    }
    GodModeMessages::Show(Format("{0} ships were spawned in different sectors", total));
}

void SpawnOptions::SpawnPlayerProperty(float stationChance, float shipChance, float stationPower, float shipPower) {
    const Ref<Sector> sector = SpawnEngine().GetLocalPlayerSector();
    // A missing sector is reported like a spawn that produced nothing, through the empty list.
    if (!sector) return ReportOnSpawnPlayerUnits({});
    ReportOnSpawnPlayerUnits(SpawnUtils::SpawnPropertyEverywhere(
        SpawnEngine().GetLocalFaction(), *sector, 5, stationChance, shipChance, 4, 20, stationPower, shipPower));
}

void SpawnOptions::ReportOnSpawnPlayerUnits(const std::vector<Ref<Unit>>& units) {
    if (units.empty())
        return GodModeMessages::Show("No units were spawned. It's possible there are too many units already",
                                     MessageBoxIcon::Warning);
    // Null entries and units of other types are left out of both numbers, so the two may add up to
    // less than the size of the list.
    const auto countOf = [&](UnitType type) {
        return std::ranges::count_if(units,
                                     [type](const Ref<Unit>& unit) { return unit && unit->GetUnitType() == type; });
    };
    GodModeMessages::Show(
        Format("Spawned {0} stations and {1} ships", countOf(UnitType::Station), countOf(UnitType::Ship)));
}

void SpawnOptions::SpawnAsteroid(Ref<UnitClass> asteroidClass) {
    const Vector3 candidate =
        SpawnUtils::GetSpawnSectorPositionFromLocalUnit(SpawnEngine().GetLocalUnit(), AsteroidDistance);
    const Ref<Sector> sector = SpawnEngine().GetActiveSector();
    // A missing sector, class or prefab ends in the same warning as a failed search. The test must
    // come before the radius, which may read the prefab.
    if (!sector || !asteroidClass || !asteroidClass->UnitPrefab)
        return GodModeMessages::Show("Failed to find position to spawn asteroid", MessageBoxIcon::Warning);
    const GameSettings& settings = GameSettings::Current();
    // Either level of the settings may be absent; both cases leave the pointer null and lead to
    // the fallback radius.
    const WorldSeedSettings* seeding = settings.DefaultWorldSeedSettings.Get();
    const CreateAsteroidsSeederSettings* asteroids = seeding ? seeding->createAsteroidsSeederSettings.Get() : nullptr;
    // Without seeding settings, kept as far from other rocks as a rock is wide.
    const float radius = asteroids ? asteroids->MinDistanceBetweenAsteroids : asteroidClass->UnitPrefab->Radius * 2;
    // The point ahead of the player is only a starting candidate. The finder may return another
    // position or none, so the spawn below must use its result and not the candidate.
    const std::optional<Vector3> position = PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(
        *sector, candidate, radius, GameController::Instance()->StaticNonOverlappingMask, 4);
    if (!position) return GodModeMessages::Show("Failed to find position to spawn asteroid", MessageBoxIcon::Warning);
    if (SpawnUtils::TrySpawnUnit(*asteroidClass->UnitPrefab, *sector, *position, {}, true, false, false))
        GodModeMessages::Show("Asteroid has been spawned in current sector");
    else
        GodModeMessages::Show("Failed to spawn asteroid", MessageBoxIcon::Warning);
}

// The order of the tests decides when several toggles are on: with both player and bandits on, the
// player wins. With none on the result is Unknown, which GetSpawnFaction turns into an exception.
SpawnOwnership SpawnOwnerToggles::GetOwnership() const {
    if (IsOn(SpawnOwnershipAbandonedToggle)) return SpawnOwnership::Abandoned;
    if (IsOn(SpawnOwnershipPlayerToggle)) return SpawnOwnership::Player;
    if (IsOn(SpawnOwnershipCurrentTargetToggle)) return SpawnOwnership::CurrentTarget;
    if (IsOn(SpawnOwnershipBanditsToggle)) return SpawnOwnership::Bandits;
    return SpawnOwnership::Unknown;
}

// Null is returned for abandoned alone. A caller must therefore not read null as failure, and must
// be ready to catch, as both spawn methods here do.
Ref<Faction> SpawnOwnerToggles::GetSpawnFaction() const {
    switch (GetOwnership()) {
        case SpawnOwnership::Abandoned: return {};
        case SpawnOwnership::Player:
            if (const Ref<Faction> faction = SpawnEngine().GetLocalFaction()) return faction;
            throw std::runtime_error("No player faction");
        case SpawnOwnership::CurrentTarget:
            if (const Ref<Faction> faction = GodModeMessages::GetHudTargetFaction()) return faction;
            throw std::runtime_error("No current target with faction");
        case SpawnOwnership::Bandits:
            if (const Ref<Faction> faction = SpawnUtils::GetOrCreateHostileWithAllBanditFaction()) return faction;
            throw std::runtime_error("Failed to get bandit faction");
        default: throw std::runtime_error("Internal error: Unknown spawn ownership type");
    }
}

// The panels call this on each update, since the target or its faction can change at any time. It
// sets every button under the root, inactive ones included, so a button disabled there for another
// reason would be enabled again.
void SpawnOwnerToggles::WaitForTheTargetsFaction(SceneObject& root) const {
    const bool usable = GetOwnership() != SpawnOwnership::CurrentTarget || GodModeMessages::GetHudTargetFaction();
    for (const Ref<Button>& button : root.GetComponentsInChildren<Button>(Inactive::Include))
        if (button) button->SetInteractable(usable);
}

// Set here and not in the class because the header only forward-declares UnitType, so its
// enumerators aren't visible there.
SpawnUnitTypeOptions::SpawnUnitTypeOptions() : UnitTypeFilter(UnitType::Ship) {}

// The cast drops the fraction: a slider at 3.9 gives 3.
int SpawnUnitTypeOptions::GetSpawnUnitCount() const { return static_cast<int>(CountSlider->GetValue()); }

void SpawnUnitTypeOptions::OnCreated() {
    // The buttons are made once from the filter's value at this moment; changing UnitTypeFilter
    // later doesn't rebuild them.
    CreateButtons();
    // Fills the label for the starting value, before any change of the slider has raised its
    // event.
    RefreshCountText();
    CountSlider->ValueChanged.Subscribe(*this, [this](float) { RefreshCountText(); });
}

void SpawnUnitTypeOptions::RefreshCountText() { CountSliderText->SetText(Format("{0}", GetSpawnUnitCount())); }

// A class without a prefab must be left out, because spawning dereferences UnitPrefab without a
// further check.
std::vector<Ref<UnitClass>> SpawnUnitTypeOptions::GetSpawnableUnitClasses() const {
    std::vector<Ref<UnitClass>> classes;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return classes;
    for (const Ref<UnitClass>& unitClass : engine->GetUnitClasses())
        if (unitClass && unitClass->UnitPrefab && unitClass->IsUsable && !unitClass->ExcludeFromGodModeSpawn &&
            unitClass->unitType == UnitTypeFilter && !unitClass->IsBarebonesShip())
            classes.push_back(unitClass);
    // Orders by series first and by cost within a series: display order 1 at cost 500 comes before
    // order 2 at cost 100. A class without a series counts as order 0. The stable sort keeps equal
    // classes in the engine's order.
    std::ranges::stable_sort(classes, {}, [](const Ref<UnitClass>& unitClass) {
        return std::pair(unitClass->unitSeries ? unitClass->unitSeries->DisplayOrder : 0, unitClass->SaleCost);
    });
    return classes;
}

void SpawnUnitTypeOptions::CreateButtons() {
    for (const Ref<UnitClass>& unitClass : GetSpawnableUnitClasses()) {
        const Ref<Button> button =
            MakeButton(*ButtonPrefab, ButtonsTransform,
                       Format("{0} (ID: {1})", unitClass->GetClassAndSeriesName(false), unitClass->UniqueID));
        // The class is captured by value because the loop variable refers into a temporary list
        // that is gone by the time of a click.
        button->Clicked.Subscribe(*this, [this, unitClass] {
            if (unitClass) UnitClassClick(*unitClass);
        });
    }
}

// Returns the first reason against spawning, or an empty optional when there is none. It changes
// nothing, and UnitClassClick must call it first, since TrySpawnUnitClass doesn't repeat these
// tests.
std::optional<std::string> SpawnUnitTypeOptions::ValidateSpawnUnitClass(const UnitClass& unitClass) const {
    EngineKVO& engine = SpawnEngine();
    const int count = GetSpawnUnitCount();
    // A count of 1 passes for any station; only larger counts depend on BuildModeHelper.
    if (count > 1 && unitClass.unitType == UnitType::Station && !BuildModeHelper::CanBuildMultiple(unitClass))
        return "Cannot build multiple of this station type";
    const Ref<Sector> active = engine.GetActiveSector();
    if (!engine.GetLocalUnit() || !active) return "Cannot determine location to spawn";
    if (unitClass.stationPurpose == StationPurpose::SectorControl && active->GetControllingFaction())
        return "Cannot spawn Sector HQ as sector is already controlled";
    const Ref<Sector> sector = engine.GetLocalPlayerSector();
    // Asks about the whole count at once, in the same sector the row is then spawned into.
    if (!sector || !engine.CanSpawnUnitsInSector(*sector, unitClass.unitType, count))
        return "Cannot spawn: too many units in sector";
    return {};
}

void SpawnUnitTypeOptions::UnitClassClick(UnitClass& unitClass) {
    if (const std::optional<std::string> refusal = ValidateSpawnUnitClass(unitClass))
        return GodModeMessages::ShowError(*refusal);
    // Filled in by TrySpawnUnitClass. Once units exist, a null owner means they are abandoned and
    // selects the second message.
    Ref<Faction> owner;
    const std::vector<Ref<Unit>> units = TrySpawnUnitClass(unitClass, owner);
    if (units.empty()) return GodModeMessages::ShowError("Failed to spawn any units");
    const std::string name = unitClass.GetClassAndSeriesName(false);
    const int count = static_cast<int>(units.size());
    GodModeMessages::Show(owner ? Format("{0}x {1} spawned in current sector for {2} ({3})", count, name,
                                         owner->GetShortNameElseLong(), owner->UniqueId)
                                : Format("{0}x abandoned {1} spawned", count, name),
                          MessageBoxIcon::Ok);
}

std::vector<Ref<Unit>> SpawnUnitTypeOptions::TrySpawnUnitClass(UnitClass& unitClass, Ref<Faction>& owner) {
    // Declared outside the try block so that units spawned before an exception are still returned
    // and counted.
    std::vector<Ref<Unit>> units;
    try {
        EngineKVO& engine = SpawnEngine();
        // Resolved before the first spawn, so a missing owner throws while the world is still
        // unchanged.
        owner = GetSpawnFaction();
        const Vector3 base = SpawnUtils::GetSpawnSectorPositionFromLocalUnit(engine.GetLocalUnit(), UnitRowDistance);
        const Ref<Sector> sector = engine.GetLocalPlayerSector();
        // False only for a station whose purpose is SectorControl.
        const bool silent =
            !(unitClass.unitType == UnitType::Station && unitClass.stationPurpose == StationPurpose::SectorControl);
        // Places the row along the x axis: with the default spacing of 40, three units stand at
        // offsets 0, 40 and 80. A unit that fails to spawn is skipped and leaves its place empty,
        // and a null sector spawns nothing.
        for (int i = 0; sector && i < GetSpawnUnitCount(); ++i)
            if (const Ref<Unit> unit = SpawnUtils::SpawnUnit(*unitClass.UnitPrefab, *sector,
                                                             base + Vector3{Spacing * static_cast<float>(i), 0, 0},
                                                             owner, true, false, silent))
                units.push_back(unit);
        // Abandoned units have no owner and so never get a fleet. A faction AI takes precedence,
        // even for the player's faction; OrdersHelper serves a player faction without one. For any
        // other faction an error is shown, but the units stay and are still returned.
        if (IsOn(CreateFleetToggle) && owner && !units.empty()) {
            if (const Ref<FactionAIBase> ai = owner->GetFactionAI())
                ai->CreateFleetAndNpcPilotsForUnits(ai->GetFleetPrefab(), ai->GetPilotPrefab(), units);
            else if (owner->IsPlayerFaction())
                OrdersHelper::CreateFleetForUnits(sector, base, units);
            else
                GodModeMessages::ShowError("Could not spawn a fleet for this faction");
        }
    } catch (const std::exception& error) {
        GodModeMessages::ShowError(error.what());
        Log::Error("{0}", error.what());
    }
    return units;
}

int SpawnCargoContainerOptions::GetSpawnQuantity() const {
    // Raising the slider value to a power gives finer control over small quantities. With the
    // defaults, 0.5 becomes 0.0625, and 1 + 999 * 0.0625 = 63.4375 is rounded up to 64. The clamp
    // keeps the result between the two limits even if the slider goes beyond 1.
    const float curve = std::clamp(std::pow(QuantitySlider->GetValue(), SliderPower), 0.0f, 1.0f);
    return static_cast<int>(
        std::ceil(static_cast<float>(MinQuantity) + static_cast<float>(MaxQuantity - MinQuantity) * curve));
}

void SpawnCargoContainerOptions::OnCreated() {
    for (const Ref<CargoClass>& cargoClass : GetSpawnableCargoClasses()) {
        const Ref<Button> button = MakeButton(*ButtonPrefab, ButtonsTransform,
                                              Format("{0} (ID: {1})", cargoClass->ClassName, cargoClass->UniqueId));
        // As with the unit buttons, the class is captured by value so that it outlives the loop
        // over the temporary list.
        button->Clicked.Subscribe(*this, [this, cargoClass] {
            if (cargoClass) CargoClassClick(*cargoClass);
        });
    }
    // Shows the starting quantity, which no slider event has announced yet.
    RefreshQuantitySldierText();
    QuantitySlider->ValueChanged.Subscribe(*this, [this](float) { RefreshQuantitySldierText(); });
}

void SpawnCargoContainerOptions::RefreshQuantitySldierText() {
    CountSliderText->SetText(Format("{0:N0}", GetSpawnQuantity()));
}

std::vector<Ref<CargoClass>> SpawnCargoContainerOptions::GetSpawnableCargoClasses() const {
    std::vector<Ref<CargoClass>> classes;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return classes;
    // Reserved cargo classes get no button, so this panel doesn't offer them.
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
        if (cargoClass && !cargoClass->IsReserved) classes.push_back(cargoClass);
    std::ranges::stable_sort(classes, {}, [](const Ref<CargoClass>& cargoClass) { return cargoClass->ClassName; });
    return classes;
}

void SpawnCargoContainerOptions::CargoClassClick(CargoClass& cargoClass) {
    // Set by TrySpawnCargoContainer and meaningful only if a unit comes back; null then stands for
    // an abandoned container.
    Ref<Faction> owner;
    const Ref<Unit> unit = TrySpawnCargoContainer(cargoClass, owner);
    if (!unit) return GodModeMessages::ShowError("Failed to spawn any units");
    const std::string name = UnitExtensions::GetFriendlyName(*unit, false);
    GodModeMessages::Show(owner ? Format("{0} spawned in current sector for {1} ({2})", name,
                                         owner->GetShortNameElseLong(), owner->UniqueId)
                                : "Abandoned " + name + " spawned",
                          MessageBoxIcon::Ok);
}

// Its own refusals are thrown as exceptions, so they share one path with those of GetSpawnFaction:
// shown, logged and turned into a null result. The tests for place and room come before the owner
// is resolved, so their messages take precedence.
Ref<Unit> SpawnCargoContainerOptions::TrySpawnCargoContainer(CargoClass& cargoClass, Ref<Faction>& owner) {
    try {
        EngineKVO& engine = SpawnEngine();
        if (!engine.GetLocalUnit() || !engine.GetActiveSector())
            throw std::runtime_error("Cannot determine location to spawn");
        const Ref<Sector> sector = engine.GetLocalUnitSector();
        if (!sector || !engine.CanSpawnUnitsInSector(*sector, UnitType::Cargo, 1))
            throw std::runtime_error("Cannnot spawn: too many units in sector");
        owner = GetSpawnFaction();
        const int quantity = GetSpawnQuantity();
        // Can't happen with the default limits, where the quantity is at least 1. With MinQuantity
        // set to 0 and the slider at 0 it ends here, and the caller shows the general failure
        // message.
        if (quantity < 1) return {};
        const Ref<Unit> unit = SpawnUtils::SpawnCargoContainerNearLocalUnit(cargoClass, quantity, ContainerDistance);
        // The spawn call takes no owner, so the faction is set afterwards. This also runs for a
        // null owner, so that a container meant to be abandoned doesn't keep a faction it was
        // spawned with.
        if (unit) unit->SetFaction(owner);
        return unit;
    } catch (const std::exception& error) {
        GodModeMessages::ShowError(error.what());
        Log::Error("{0}", error.what());
        return {};
    }
}
