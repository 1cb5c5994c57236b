/*
 * Tests the layer that runs seeding steps on request, driven by switches on a settings object. A
 * step's switch is cleared when the layer has handled it, so running the layer again does nothing.
 * The second test saves a game with switches still set, loads it into a fresh world and expects
 * the same switches back.
 */
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/WorldSeeding/CustomScenarioSeeder.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Support/GameTest.h"

namespace {

class CustomScenarioSeederTest : public GameTest {
protected:
    // Hooks new settings into the world's seeder, where a save can find them, and keeps a ref so
    // that tests can flip switches directly. The layer is a child of the seeder but runs only when
    // a test calls SeedLayer.
    CustomScenarioSeederTest() {
        WorldSeeder& seeder = *CurrentWorld().Seeder;
        options = NewSceneObject<CustomScenarioSeederSettings>(seeder.Settings->GetObject());
        seeder.Settings->customScenarioSeederSettings = options;
        layer = NewSceneObject<CustomScenarioSeeder>(seeder.GetObject());
    }
    // Looks at the direct children of the seeder only. A step that ran is recognised by the child
    // object it leaves there, and running it twice would give a count of 2.
    static int LayersNamed(const std::string& name) {
        int count = 0;
        for (const Ref<SceneObject>& child : CurrentWorld().Seeder->GetObject().GetChildren())
            count += child->GetName() == name;
        return count;
    }

    Ref<CustomScenarioSeederSettings> options;
    Ref<CustomScenarioSeeder> layer;
};

TEST_F(CustomScenarioSeederTest, EachAskedForStepRunsOnceAndIsMarkedDone) {
    Sector& home = AddSector("Home");
    Faction& owners = AddFaction(FactionType::None, "Owners");
    AddStation("TradeStation", home, owners);
    options->SeedFactionIntel = true;
    options->SeedAbandonedShips = true;
    options->SeedCargoHolds = true;
    layer->SeedLayer(CurrentWorld());
    EXPECT_FALSE(options->SeedFactionIntel);
    EXPECT_FALSE(options->SeedAbandonedShips);  // cleared, though nothing is seeded for it
    EXPECT_TRUE(options->SeedCargoHolds);       // not this layer's to do
    EXPECT_EQ(LayersNamed("Custom unit intel"), 1);
    EXPECT_EQ(LayersNamed("Custom passengers"), 0);

    layer->SeedLayer(CurrentWorld());  // with every switch off it changes nothing
    EXPECT_EQ(LayersNamed("Custom unit intel"), 1);
}

TEST_F(CustomScenarioSeederTest, TheSwitchesAreKeptInSavedGames) {
    AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction()));
    // Two switches are set and the rest left off, so the load must restore each value rather than
    // turn everything on or off.
    options->SeedPassengerGroups = true;
    options->SeedAbandonedCargo = true;
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
    // Read before the restart, because the path is held by the world that is about to be replaced.
    const std::string path = CurrentWorld().GetLastLoadedData()->FullSaveGamePath;

    Restart();
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().CustomScenarioInfo;
    request->FullSaveGamePath = path;
    request->SaveVersion = SaveGameUtilities::LoadHeader(path)->SaveVersion;
    // The scene to load needs a seeder with its own settings object for the saved values to land
    // in. Its switches are not set here, so any that are true after loading came from the save.
    Content::DefineTemplate("Scenes/" + request->scenarioInfo->TargetSceneName, R"(from: Scenes/_World
WorldBase: {Seeder: "@Seeder"}
children:
  Seeder:
    WorldSeeder: {Settings: "@Seeder/Settings"}
    children:
      Settings:
        from: Prefabs/Settings/WorldSeed
        WorldSeedSettings: {customScenarioSeederSettings: "@Seeder/Settings/Custom"}
        children: {Custom: {CustomScenarioSeederSettings: {}}}
)");
    StartScenario(request);
    ASSERT_FALSE(EngineKVO::LoadFailed());
    // Taken from the new world, as options still refers to the settings of the old one.
    const Ref<CustomScenarioSeederSettings> loaded = CurrentWorld().Seeder->Settings->customScenarioSeederSettings;
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->SeedPassengerGroups);
    EXPECT_TRUE(loaded->SeedAbandonedCargo);
    EXPECT_FALSE(loaded->SeedFactionIntel);
}

}  // namespace
