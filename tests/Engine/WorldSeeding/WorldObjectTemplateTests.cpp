/*
 * Checks how a template of world objects is copied into a sector, how much room it asks for and
 * which sectors it accepts. The tests share a small two-ship outpost and build their sectors by
 * hand, so no universe is generated.
 */
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/WorldObjectTemplates.h"
#include "Platform/Content/Content.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"

namespace {

class WorldObjectTemplateTest : public GameTest {
protected:
    // The ships lie 300 and 200 from the template's origin, and the nearer one is inactive. The
    // radius test relies on the larger distance.
    static Ref<SceneObject> Outpost() {
        return Content::DefineTemplate("Test/Outpost", R"(
children:
  Gatekeeper: {from: Prefabs/WorldData/Units/Ships/HornetA, position: [300, 0, 0]}
  Picket: {from: Prefabs/WorldData/Units/Ships/HornetA, active: false, position: [0, 0, -200]}
)");
    }
};

TEST_F(WorldObjectTemplateTest, ACopyLandsAtTheOffsetAndItsUnitsJoinTheSector) {
    Sector& sector = AddSector("Frontier");
    sector.GetObject().SetRotation(Euler(0, 90, 0));  // the offset is not turned by it
    const WorldObjectTemplateInitializerResult result =
        WorldObjectTemplateInitializer::InitObjectsInSector(*Outpost(), sector, {1000, 0, 0}, Quaternion{});
    EXPECT_TRUE(result.Factions.empty());
    StepFrames();
    const std::vector<Ref<Unit>> ships = sector.GetUnitsByType(UnitType::Ship);
    ASSERT_GE(ships.size(), 1u);
    bool found = false;
    // The ship's place in the template turns with the sector, while the offset is added unturned.
    // Were the offset turned by the 90 degrees as well, the ship would be about 1414 away from
    // this point, far outside the tolerance of 1.
    for (const Ref<Unit>& ship : ships)
        found = found || Distance(ship->GetObject().GetPosition(),
                                  sector.GetObject().GetPosition() +
                                      sector.GetObject().GetRotation() * Vector3(300, 0, 0) + Vector3(1000, 0, 0)) < 1;
    EXPECT_TRUE(found);
}

TEST_F(WorldObjectTemplateTest, ATemplateNeedsRoomForItsFarthestUnitAndASectorInItsSecurityBand) {
    const Ref<SceneObject> empty = Content::DefineTemplate("Test/Empty", "{}");
    EXPECT_EQ(WorldObjectTemplateSeeder::GetRadius(*empty), 100);
    EXPECT_GT(WorldObjectTemplateSeeder::GetRadius(*Outpost()), 300);

    Sector& safe = AddSector("Safe");
    Sector& wild = AddSector("Wild");
    safe.SecurityLevel = 1;
    wild.SecurityLevel = 0;
    const Ref<WorldObjectTemplateSeederSectorParams> params = NewSceneObject<WorldObjectTemplateSeederSectorParams>();
    // The lower bound is above the upper one. Level 1 fails the maximum of 0.4 and level 0 fails
    // the minimum of 0.6, so neither sector fits.
    params->MinSectorSecurity = 0.6f;
    params->MaxSectorSecurity = 0.4f;
    EXPECT_FALSE(params->GetSector());  // an empty band accepts nothing
}

}  // namespace
