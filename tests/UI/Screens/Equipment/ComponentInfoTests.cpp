/*
 * Tests the information screen for a piece of equipment: the headings it lists, the button to its
 * ammunition and the text shown when nothing describes it. The component classes come from the
 * game's content by path, and the helpers open a screen for one and read its headings back.
 */
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Equipment/ComponentInfoUI.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class ComponentInfoTest : public GameTest {
protected:
    ComponentInfoTest() { AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction())); }

    // Hands out the content's own object, not a copy, so a test that changes it must put it back.
    static ComponentClass& ClassNamed(const std::string& name) {
        return *Content::Require<ComponentClass>("Prefabs/WorldData/ComponentClasses/" + name);
    }
    ComponentInfoUI& Open(ComponentClass& component) {
        ScreenNavigatorExtensions::ShowComponentInfoScreen(&component);
        // The screen is fetched after frames have run, so the reference is to the one this call
        // opened and not to an earlier one.
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<ComponentInfoUI>();
    }
    // Keeps the order in which the child labels are found, since the test compares the headings in
    // sequence.
    static std::vector<std::string> Headers(const ComponentInfoUI& screen) {
        std::vector<std::string> headers;
        for (const Ref<Label>& label :
             screen.ComponentInfoGenerator->HeadersContainer->GetComponentsInChildren<Label>())
            headers.push_back(label->GetText());
        return headers;
    }

    Driver driver{application};
};

TEST_F(ComponentInfoTest, EachKindListsItsOwnFigures) {
    using Rows = std::vector<std::string>;
    // Whole lists are compared, so a heading that is missing, extra or out of place fails its
    // case. The laser, for example, has Efficiency and Mining Pwr, while the launcher must show
    // neither.
    const std::vector<std::pair<std::string, Rows>> cases{
        {"Weapons/Laser1", {"Avg. Price", "Energy Cost", "Efficiency", "Charge Time", "Range", "Mining Pwr"}},
        {"Weapons/SmallLauncher", {"Avg. Price", "Energy Cost", "Charge Time", "Range"}},
        {"Generators/Generator80", {"Avg. Price", "Gen. Rate"}},
        {"Capacitors/Capacitor3000", {"Avg. Price", "Capacity"}},
        {"Shields/Shield750", {"Avg. Price", "Shield Capacity", "Regen Rate"}},
        {"Utility/Tractor1", {"Avg. Price", "Energy Cost", "Charge Time", "Range"}},
        {"Cloaks/CloakSmall1", {"Avg. Price", "Energy Cost", "Cloak Time", "Decloak Time"}},
    };
    for (const auto& [name, rows] : cases) EXPECT_EQ(Headers(Open(ClassNamed(name))), rows) << name;
}

TEST_F(ComponentInfoTest, OnlyALauncherWithAmmunitionLeadsToItsAmmunition) {
    EXPECT_TRUE(Open(ClassNamed("Weapons/SmallLauncher")).CompatibleProjectilesButton->IsInteractable());
    EXPECT_FALSE(Open(ClassNamed("Weapons/Laser1")).CompatibleProjectilesButton->IsInteractable());
}

TEST_F(ComponentInfoTest, WithoutAnyDescriptionItSaysSo) {
    ComponentClass& laser = ClassNamed("Weapons/Laser2");
    // Each exchange empties a text and keeps the old one in a single step. Both the class's text
    // and its type's are emptied, as the fixed sentence is expected only when neither is there.
    const std::string own = std::exchange(laser.Description, "");
    const std::string kinds = laser.componentType ? std::exchange(laser.componentType->Description, "") : "";
    // An EXPECT lets the test run on after a failure, so the texts below are restored either way.
    EXPECT_EQ(ComponentInfoUI::GetComponentDescription(laser), "No description available");
    laser.Description = own;  // the template is shared with later tests
    if (laser.componentType) laser.componentType->Description = kinds;
}

}  // namespace
