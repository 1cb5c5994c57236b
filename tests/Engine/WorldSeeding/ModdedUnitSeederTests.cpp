/*
 * Starts sandbox worlds from one fixed seed and checks what the refitting layer does to the
 * component bays of ships and stations. Switching the layer off gives a baseline, and setting its
 * probabilities to 1 gives the case to compare with it. Bays flagged as modded are the shared
 * evidence: they are counted per unit, then examined one by one. A separate table test asks the
 * downgrade rule directly, without a world, and the last test runs the layer by hand over a world
 * that is already built.
 */
#include <map>

#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Platform/Content/Content.h"
#include "Support/SeededSandboxTest.h"

class ModdedUnitSeederTest : public SeededSandboxTest {
protected:
    static std::vector<Ref<Unit>> Units(UnitType type) {
        std::vector<Ref<Unit>> units;
        for (const Ref<Sector>& sector : Engine().GetSectors())
            for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) units.push_back(unit);
        return units;
    }

    // Counts units, not bays: any_of stops at the first modded bay, so a station with three of
    // them adds one. A unit without a component holder fails the first condition, and its bays are
    // not asked for.
    static int CountModded(UnitType type) {
        return static_cast<int>(std::ranges::count_if(Units(type), [](const Ref<Unit>& unit) {
            return unit->GetComponents() &&
                   std::ranges::any_of(unit->GetComponents()->GetBays(),
                                       [](const Ref<ComponentBay>& bay) { return bay->IsModded(); });
        }));
    }

    static Ref<ComponentClass> Class(const std::string& path) {
        return Content::LoadTemplate(path)->GetComponent<ComponentClass>();
    }
};

TEST_F(ModdedUnitSeederTest, ASeededSandboxHasRefittedStationsWithoutDowngradesOrStationAmmunition) {
    // Only the station switch is off here, as only stations are counted. With the seed kept at 21,
    // the rise between the two counts comes from the layer's settings.
    StartSandbox(21, "ModdedUnitSeederSettings: {ModStations: false}");
    const int withoutLayer = CountModded(UnitType::Station);
    StartSandbox(21, "ModdedUnitSeederSettings: {ProbabilityOfModdedStation: 1, ProbabilityOfModdedShip: 1}");
    const int refitted = CountModded(UnitType::Station);
    EXPECT_GT(refitted, withoutLayer);
    // The division is a whole-number one: with 10 stations it gives 2, so at least 3 must be
    // refitted.
    EXPECT_GT(refitted, static_cast<int>(Units(UnitType::Station).size()) / 4);

    for (UnitType type : {UnitType::Ship, UnitType::Station}) {
        for (const Ref<Unit>& unit : Units(type)) {
            if (!unit->GetComponents()) continue;
            for (const Ref<ComponentBay>& bay : unit->GetComponents()->GetBays()) {
                if (!bay->IsModded()) continue;
                if (type == UnitType::Ship) {
                    EXPECT_EQ(unit->GetUnitClass()->shipType, ShipType::Normal) << "a container was refitted";
                }
                const Ref<ComponentClass> installed = bay->GetInstalledComponentClass();
                // The bay's initial class is the yardstick, and an emptied bay is judged too: a
                // null installed class goes to the rule as a null pointer, and the message has a
                // word for it.
                EXPECT_FALSE(ModdedUnitSeeder::IsDowngrade(bay->InitialComponentClass.Get(), installed.Get()))
                    << unit->GetObject().GetName() << " bay " << bay->Id << " got "
                    << (installed ? installed->Name : "nothing");
                if (type == UnitType::Station) {
                    const Ref<TurretClass> turret = installed.As<TurretClass>();
                    // The message reads the turret's name without a null check. That holds because
                    // googletest evaluates the streamed text only on failure, and this expectation
                    // fails only when there is a turret.
                    EXPECT_FALSE(turret && turret->UsesAmmo) << unit->GetObject().GetName() << " got " << turret->Name;
                }
            }
        }
    }
}

TEST_F(ModdedUnitSeederTest, DowngradesAreJudgedByWhatTheBayIsFor) {
    // Price runs against capacity in this pair: 80 units cost 90000 while 100 units cost 1000. A
    // rule that went by cost would get both capacitor rows of the table wrong.
    const Ref<ComponentClass> small =
        Content::DefineTemplate("Test/Cap80",
                                "from: Prefabs/WorldData/ComponentClasses/Capacitors/_Capacitor\nCapacitorClass: "
                                "{Capacity: 80, BaseCost: 90000}")
            ->GetComponent<ComponentClass>();
    const Ref<ComponentClass> large =
        Content::DefineTemplate("Test/Cap100",
                                "from: Prefabs/WorldData/ComponentClasses/Capacitors/_Capacitor\nCapacitorClass: "
                                "{Capacity: 100, BaseCost: 1000}")
            ->GetComponent<ComponentClass>();
    const Ref<ComponentClass> pointDefence = Class("Prefabs/WorldData/ComponentClasses/Weapons/PointDefence2");
    const Ref<ComponentClass> laser = Class("Prefabs/WorldData/ComponentClasses/Weapons/Laser5");
    const Ref<ComponentClass> cheapLaser = Class("Prefabs/WorldData/ComponentClasses/Weapons/Laser1");
    struct Case {
        const char* what;
        Ref<ComponentClass> installed, replacement;
        bool downgrade;
    };
    // Each row gives the installed class first and its replacement second, so the same pair in the
    // other order must give the opposite answer. The empty braces make null references, for a bay
    // with nothing in it before or after.
    for (const Case& c : std::vector<Case>{{"a smaller capacitor, however dear", large, small, true},
                                           {"a larger capacitor, however cheap", small, large, false},
                                           {"a gun for point defence", pointDefence, laser, true},
                                           {"point defence for a gun", laser, pointDefence, false},
                                           {"a cheaper gun", laser, cheapLaser, true},
                                           {"anything into an empty bay", {}, small, false},
                                           {"nothing for something", small, {}, true}})
        EXPECT_EQ(ModdedUnitSeeder::IsDowngrade(c.installed.Get(), c.replacement.Get()), c.downgrade) << c.what;
}

TEST_F(ModdedUnitSeederTest, AShipRefittedWhenItWasBuiltIsNotRefittedAgain) {
    StartSandbox(21, "ModdedUnitSeederSettings: {ModShips: false, ModStations: false}");
    const int before = CountModded(UnitType::Ship);
    // Keyed by unit id, with the classes in bay order, so the later comparison notices a class
    // that moved between bays as well as one that was replaced.
    std::map<int, std::vector<Ref<ComponentClass>>> fitted;
    for (const Ref<Unit>& ship : Units(UnitType::Ship)) {
        if (!ship->GetComponents()->IsModified()) continue;
        for (const Ref<ComponentBay>& bay : ship->GetComponents()->GetBays())
            fitted[ship->GetUniqueId()].push_back(bay->GetInstalledComponentClass());
    }
    ASSERT_FALSE(fitted.empty()) << "the ships layer refits some ships as it builds them";

    const Ref<ModdedUnitSeeder> layer = NewSceneObject<ModdedUnitSeeder>(CurrentWorld().GetObject());
    // The world was started with ship refits off, so the switch and the probability must be
    // changed before the layer runs. At probability 1, chance cannot be the reason that a ship was
    // passed over.
    CurrentWorld().Seeder->Settings->ModdedUnitSettings->ModShips = true;
    CurrentWorld().Seeder->Settings->ModdedUnitSettings->ProbabilityOfModdedShip = 1;
    layer->SeedLayer(CurrentWorld());
    // The layer must have refitted some other ship. Without this, a layer that did nothing would
    // pass the loop below.
    EXPECT_GT(CountModded(UnitType::Ship), before);
    for (const auto& [id, classes] : fitted) {
        const Ref<Unit> ship = Engine().GetUnitByid(id);
        std::vector<Ref<ComponentClass>> now;
        for (const Ref<ComponentBay>& bay : ship->GetComponents()->GetBays())
            now.push_back(bay->GetInstalledComponentClass());
        EXPECT_EQ(now, classes) << ship->GetObject().GetName();
    }
}
