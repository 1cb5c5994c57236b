/*
 * Runs the seeding layers that the scenario's settings still ask for. SeedLayer reads the switches
 * from the world seeder's settings, and RunLayer creates each wanted layer as a scene object and
 * runs it at once. A switch is cleared only after its layer has returned, so a later call with the
 * same settings does not repeat it.
 */
#include "Engine/WorldSeeding/CustomScenarioSeeder.h"

#include "Engine/Scenario/WorldBase.h"
#include "Engine/WorldSeeding/FactionIntelSeeding.h"
#include "Engine/WorldSeeding/FleetSeeding.h"
#include "Engine/WorldSeeding/TraderCargoSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Utils/LogWrapper.h"

DESCRIBE(CustomScenarioSeederSettings) {
    schema.Fields(FIELD(SeedFactionIntel), FIELD(SeedPassengerGroups), FIELD(SeedCargoHolds), FIELD(SeedAbandonedShips),
                  FIELD(SeedAbandonedCargo), FIELD(SeedFactionsEnabled), FIELD(SeedSectorsEnabled),
                  FIELD(SeedStationsEnabled), FIELD(SeedTraderCargoEnabled), FIELD(SeedFactionRandomnessEnabled),
                  FIELD(SeedFactionBountiesEnabled), FIELD(SeedNewGameUnitsEnabled), FIELD(SeedPassengersEnabled),
                  FIELD(SeedDamageToShipsEnabled), FIELD(SeedSpawnPoints));
}
DESCRIBE(CustomScenarioSeeder) {}

// The layers made here stay beside the others under the world seeder.
template <class Layer>
void CustomScenarioSeeder::RunLayer(WorldBase& world, const char* name) {
    // The layer type must be named at each call, since it cannot be deduced from the arguments.
    const Ref<Layer> layer = NewSceneObject<Layer>(GetObject().GetParent());
    layer->GetObject().SetName(name);
    layer->SeedLayer(world);
}

void CustomScenarioSeeder::SeedLayer(WorldBase& world) {
    CustomScenarioSeederOptions = world.Seeder->Settings->customScenarioSeederSettings;
    // Having no such settings simply means there is nothing to run, so no error is logged.
    if (!CustomScenarioSeederOptions) return;
    LogWrapper::Trace("Seeding custom scenario...");
    // A reference, not a copy, so that clearing a switch changes the settings component itself.
    CustomScenarioSeederSettings& options = *CustomScenarioSeederOptions;
    if (options.SeedTraderCargoEnabled) {
        RunLayer<WorldTraderCargoSeeder>(world, "Custom station cargo");
        options.SeedTraderCargoEnabled = false;
    }
    options.SeedAbandonedShips = false;
    if (options.SeedFactionIntel) {
        RunLayer<FactionIntelSeeder>(world, "Custom unit intel");
        options.SeedFactionIntel = false;
    }
    if (options.SeedPassengerGroups) {
        RunLayer<CreatePassengersSeeder>(world, "Custom passengers");
        options.SeedPassengerGroups = false;
    }
}
