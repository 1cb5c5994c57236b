/*
 * Checks what a faction button shows with a faction and without one. A single spawned button is
 * given a faction, then null, under two no-faction modes, and the test reads back its active
 * state, its label and whether it can be pressed.
 */
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/Screens/Factions/FactionContextButton.h"

namespace {

class FactionContextButtonTest : public GameTest {
protected:
    FactionContextButtonTest() { AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction())); }

    Ref<FactionContextButton> button =
        Spawn("from: UI/Widgets/FactionContextButton")->GetComponent<FactionContextButton>();
};

TEST_F(FactionContextButtonTest, ItNamesItsFactionAndHidesOrSaysNoneWithout) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    button->SetFaction(&traders);
    EXPECT_TRUE(button->GetObject().IsActiveSelf());
    EXPECT_THAT(button->Button->GetObject().GetComponentInChildren<Label>()->GetText(), testing::HasSubstr("Traders"));
    EXPECT_TRUE(button->Button->IsInteractable());

    button->SetFaction(nullptr);
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    // Null hid the button under its starting mode. A faction goes in again first, so that the last
    // call passes from a faction to none under the new mode.
    button->HideWhenNoFactionMode = FactionContextButtonNoFactionMode::ShowNoFactionText;
    button->SetFaction(&traders);
    button->SetFaction(nullptr);
    EXPECT_TRUE(button->GetObject().IsActiveSelf());
    EXPECT_EQ(button->Button->GetObject().GetComponentInChildren<Label>()->GetText(), "[None]");
    EXPECT_FALSE(button->Button->IsInteractable());
}

}  // namespace
