#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Button;
class CargoClass;
class Faction;
class Label;
class Slider;
class Toggle;
class Unit;
class UnitClass;
enum class UnitType;

// Whose the units that god mode spawns are.
enum class SpawnOwnership { Unknown = 0, Player = 1, Abandoned = 2, Bandits = 3, CurrentTarget = 4 };
ENUM_NAMES(SpawnOwnership, Unknown, Player, Abandoned, Bandits, CurrentTarget)

// Fixed buttons that put whole rows, fleets, hordes, property and asteroids into the world.
class SpawnOptions : public Component {
    COMPONENT(SpawnOptions, Component)

public:
    Ref<Button> SpawnEveryShipButton;
    Ref<Button> SpawnBanditHorde;
    Ref<Button> SpawnBanditHordeMultiSectorButton;
    Ref<Button> SpawnEveryStationButton;
    Ref<Button> SpawnPlayerFleet8SmallShipsButton;
    Ref<Button> SpawnPlayerFleet8LargeShipsButton;
    Ref<Button> SpawnPlayerMiningFleetButton;
    Ref<Button> SpawnPlayerPropertyLowButton;
    Ref<Button> SpawnPlayerPropertyMediumButton;
    Ref<Button> SpawnPlayerPropertyHighButton;
    Ref<Button> SpawnAsteroidTypeA;
    Ref<Button> SpawnAsteroidTypeH;

    static void SpawnBanditHordeMultiSectorButtonClick();
    static void SpawnPlayerProperty(float stationChance, float shipChance, float stationPower, float shipPower);
    static void ReportOnSpawnPlayerUnits(const std::vector<Ref<Unit>>& units);
    static void SpawnAsteroid(Ref<UnitClass> asteroidClass);

protected:
    void OnCreated() override;
};

// The four owner toggles that both unit and cargo panels offer.
class SpawnOwnerToggles : public Component {
    COMPONENT(SpawnOwnerToggles, Component)

public:
    Ref<Toggle> SpawnOwnershipPlayerToggle;
    Ref<Toggle> SpawnOwnershipBanditsToggle;
    Ref<Toggle> SpawnOwnershipAbandonedToggle;
    Ref<Toggle> SpawnOwnershipCurrentTargetToggle;

    SpawnOwnership GetOwnership() const;   // the first that is on of abandoned, player, target and bandits
    Ref<Faction> GetSpawnFaction() const;  // throws when the owner asked for is missing

protected:
    // Aimed at the target's faction, the buttons under `root` wait for a target that has one.
    void WaitForTheTargetsFaction(SceneObject& root) const;
};

// A button for every spawnable class of one unit type, a count and an optional fleet.
class SpawnUnitTypeOptions : public SpawnOwnerToggles {
    COMPONENT(SpawnUnitTypeOptions, SpawnOwnerToggles)

public:
    Ref<Toggle> CreateFleetToggle;  // may be none
    UnitType UnitTypeFilter;
    float Spacing = 40;
    Ref<SceneObject> ButtonsTransform;
    Ref<Button> ButtonPrefab;
    Ref<Slider> CountSlider;
    Ref<Label> CountSliderText;

    SpawnUnitTypeOptions();
    SpawnOwnership GetSpawnOwnership() const { return GetOwnership(); }
    int GetSpawnUnitCount() const;
    std::vector<Ref<UnitClass>> GetSpawnableUnitClasses() const;
    void UnitClassClick(UnitClass& unitClass);
    std::optional<std::string> ValidateSpawnUnitClass(const UnitClass& unitClass) const;

protected:
    void OnCreated() override;
    void OnUpdate() override { WaitForTheTargetsFaction(*ButtonsTransform); }

private:
    void CreateButtons();
    std::vector<Ref<Unit>> TrySpawnUnitClass(UnitClass& unitClass, Ref<Faction>& owner);
    void RefreshCountText();
};

// A button for every cargo class that drops a container of it ahead of the player.
class SpawnCargoContainerOptions : public SpawnOwnerToggles {
    COMPONENT(SpawnCargoContainerOptions, SpawnOwnerToggles)

public:
    float SliderPower = 4;
    int MinQuantity = 1;
    int MaxQuantity = 1000;
    Ref<SceneObject> ButtonsTransform;
    Ref<Button> ButtonPrefab;
    Ref<Slider> QuantitySlider;
    Ref<Label> CountSliderText;

    SpawnOwnership GetOwnership() const { return SpawnOwnerToggles::GetOwnership(); }
    int GetSpawnQuantity() const;
    std::vector<Ref<CargoClass>> GetSpawnableCargoClasses() const;
    void CargoClassClick(CargoClass& cargoClass);
    void RefreshQuantitySldierText();

protected:
    void OnCreated() override;
    void OnUpdate() override { WaitForTheTargetsFaction(*ButtonsTransform); }

private:
    Ref<Unit> TrySpawnCargoContainer(CargoClass& cargoClass, Ref<Faction>& owner);
};
