/*
 * Seeds a sandbox twice with the same seed, changing only the abandoned-ship settings, and
 * inspects the ships without a faction. With no tries there must be none. With sure tries there
 * must be plenty, each a usable, sellable ship without a pilot and with worn hull and components.
 */
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Content/Content.h"
#include "Support/SeededSandboxTest.h"

class AbandonedShipsSeederTest : public SeededSandboxTest {
protected:
    // A derelict is recognised only by its missing faction, across all sectors.
    static std::vector<Ref<Unit>> Derelicts() {
        std::vector<Ref<Unit>> found;
        for (const Ref<Sector>& sector : Engine().GetSectors())
            for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship))
                if (!ship->GetFaction()) found.push_back(ship);
        return found;
    }
};

TEST_F(AbandonedShipsSeederTest, LawlessSectorsHoldWreckedOwnerlessShipsAndNoneWhenNoTriesAreMade) {
    StartSandbox(17, "AbandonedShipsSeederSettings: {MaxIterationsPerSector: 0}");
    // Also shows that nothing else in the sandbox leaves ownerless ships, so those found below
    // come from this seeder.
    EXPECT_TRUE(Derelicts().empty());

    StartSandbox(17,
                 "AbandonedShipsSeederSettings: {BaseProbability: 1, MaxSectorSecurity: 2, "
                 "MinDistanceFromOtherShipsAndStations: 300}");
    const std::vector<Ref<Unit>> derelicts = Derelicts();
    // This compares totals: 12 sectors need at least 12 derelicts, though one sector may hold
    // several. It also keeps the loop below from passing on an empty list.
    ASSERT_GE(derelicts.size(), Engine().GetSectors().size()) << "every sector should have had three sure tries";
    for (const Ref<Unit>& ship : derelicts) {
        const std::string name = ship->GetObject().GetName();
        EXPECT_EQ(ship->GetUnitClass()->shipType, ShipType::Normal) << name;
        EXPECT_TRUE(ship->GetUnitClass()->IsUsable) << name;
        EXPECT_GT(ship->GetUnitClass()->SaleCost, 0) << name;
        EXPECT_FALSE(ship->GetComponents()->GetPilotPerson()) << name << " has a pilot";
        // Hull health must lie in 0.1 to 0.3 and component health in 0.05 to 0.4; the 1e-4 absorbs
        // float rounding.
        EXPECT_GE(ship->GetDestructable()->GetHealthNormalized(), 0.1f - 1e-4f) << name;
        EXPECT_LE(ship->GetDestructable()->GetHealthNormalized(), 0.3f + 1e-4f) << name;
        for (const Ref<ComponentBase>& component : ship->GetComponents()->GetUnitComponents()) {
            EXPECT_GE(component->GetHealthNormalized(), 0.05f - 1e-4f) << name;
            EXPECT_LE(component->GetHealthNormalized(), 0.4f + 1e-4f) << name;
        }
    }
}
