#pragma once

#include "Engine/WorldSeeding/AbandonedShipsSeeder.h"
#include "Platform/Scene/Component.h"

class CargoClass;
class Sector;
class Unit;
class UnitClass;
class WorldBase;

// One kind of small surprise in a running universe. Events sit under the random events controller, which fires one
// now and then, and under the new-game seeder, which fires each a few times, silently, in a fresh universe.
class RandomUniverseEvent : public Component {
    COMPONENT(RandomUniverseEvent, Component)

public:
    int MinSeedCount = 0;  // firings at the start of a new game, both ends included
    int MaxSeedCount = 0;
    Ref<WorldBase> World;  // the nearest above when not set

    virtual void Generate(bool /*silent*/) {}  // silent: the player hears nothing of it
    void GenerateSilent() { Generate(true); }
    void GenerateWithNotifications() { Generate(false); }

protected:
    void OnCreated() override;

    // The player hears of an event from no one in particular.
    static void SendMessage(const std::string& subject, const std::string& sectorName, const std::string& body,
                            Unit& subjectUnit);
};

// An asteroid somewhere sheds some of its ore.
class AsteroidYieldEvent : public RandomUniverseEvent {
    COMPONENT(AsteroidYieldEvent, RandomUniverseEvent)

public:
    void Generate(bool silent) override;
};

// A container of jettisoned cargo turns up in a sector that the player is not in.
class NewCargoEvent : public RandomUniverseEvent {
    COMPONENT(NewCargoEvent, RandomUniverseEvent)

public:
    int MinCreditsValue = 500;  // of the container, both ends included
    int MaxCreditsValue = 5000;
    std::vector<Ref<CargoClass>> PossibleCargoClasses;  // when not UseEngineClasses
    std::string MessageText = "Jettisoned Cargo";
    std::string SubjectText;
    bool UseEngineClasses = true;
    bool IncludeEquipment = true;
    bool IncludeTraded = true;

    void Generate(bool silent) override;
    Ref<CargoClass> ChooseCargoClass() const;
    static int GetQuantity(const CargoClass& cargoClass, int creditsValue);
};

// A damaged ship with no one aboard drifts into a sector; the costlier the class, the rarer.
class NewDerilectShip : public RandomUniverseEvent {
    COMPONENT(NewDerilectShip, RandomUniverseEvent)

public:
    float MinRandomCargoPercentage = 0;  // of its equipment cargo space
    float MaxRandomCargoPercentage = 0.5f;
    float NewShipSizePower = 2;
    bool SpawnInActiveScene = false;
    float MinShieldHealth = 0;  // normalised, each facing
    float MaxShieldHealth = 0.25f;
    float MaxShipHealth = 0.3f;
    float MinShipHealth = 0.1f;
    float MinComponentHealth = 0.05f;
    float MaxComponentHealth = 0.4f;
    std::vector<Ref<UnitClass>> PossibleUnitClasses;
    std::string MessageText = "Derelict ship";
    std::string SubjectText = "An unmanned ship has been sighted";

    void Generate(bool silent) override;
    const std::vector<NewDerilectShipItem>& GetWeightedClasses() const { return weightedClasses; }

private:
    void BuildWeightedClasses();
    Ref<Unit> CreateShip(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition) const;

    std::vector<NewDerilectShipItem> weightedClasses;  // built at the first firing that has classes
    float maxShipMoneyValue = 0;
};

// Gives the derelict event every ordinary, usable ship class once the game's classes are loaded, then goes.
class NewDerilectShipEventUnitClassPopulator : public Component {
    COMPONENT(NewDerilectShipEventUnitClassPopulator, Component)

public:
    static std::vector<Ref<UnitClass>> GetUnitClasses();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void Populate();

    Ref<NewDerilectShip> newDerilectShipEvent;
    bool hasInitialised = false;
};

// Fires each event below it a few times, silently, when a new game starts.
class RandomUniverseEventsSeeder : public Component {
    COMPONENT(RandomUniverseEventsSeeder, Component)

public:
    void Seed();

protected:
    void OnCreated() override;

private:
    Ref<WorldBase> world;
};

// Starts the engine's random events with a new game of this scenario; a loaded game keeps what it saved.
class RandomUniverseEventsStarter : public Component {
    COMPONENT(RandomUniverseEventsStarter, Component)

protected:
    void OnCreated() override;

private:
    void Start();

    Ref<WorldBase> world;
};
