/*
 * Tests how a dialog controller picks a faction's message and fills in its words. Most cases build
 * a small controller from scene text with a single variant, so an empty answer means that this
 * variant was turned down. The last case asks the engine's own controller instead and checks the
 * shipped texts.
 */
#include "Engine/Comms/AdvDialogController.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Support/GameTest.h"

namespace {

// A controller with its own variants, apart from the engine's authored ones.
class AdvDialog : public GameTest {
protected:
    // The text is appended below "children:", so each variant must come indented by two spaces.
    // Init is called here before the controller is handed out.
    AdvDialogController& Controller(const std::string& children) {
        AdvDialogController& controller =
            *Spawn("AdvDialogController: {}\nchildren:\n" + children)->GetComponent<AdvDialogController>();
        controller.Init();
        return controller;
    }
    // Each call adds another faction, so one test can compare a lone pilot with a pair. The ships
    // stand 100 apart: three pilots sit at x = 0, 100 and 200.
    Faction& WithPilots(int count) {
        Faction& faction = AddFaction(FactionType::Trader, "Speakers");
        for (int i = 0; i < count; ++i)
            AddPilot(AddShip("HornetA", home, faction, {100.f * static_cast<float>(i), 0, 500}));
        return faction;
    }

    Sector& home = AddSector("Home");
};

TEST_F(AdvDialog, AMessageSpeaksAsOneOrAsManyAndKeepsItsTokensWithoutAFaction) {
    AdvDialogController& controller = Controller(
        "  Only: {AdvDialogMessage: {DialogType: WarDeclaration, Message: \"{I_or_We} lost {my_or_our} patience with "
        "{me_or_us}\"}}\n");
    EXPECT_EQ(controller.GetMessaage(AdvDialogType::WarDeclaration, WithPilots(1), {}, {}),
              "I lost my patience with me");
    EXPECT_EQ(controller.GetMessaage(AdvDialogType::WarDeclaration, WithPilots(2), {}, {}),
              "We lost our patience with us");
    // With no faction there is nobody to count, so the tokens stay in the text as written.
    EXPECT_EQ(controller.GetMessaage(AdvDialogType::WarDeclaration, {}, {}, {}),
              "{I_or_We} lost {my_or_our} patience with {me_or_us}");
    // A type with no variant gives an empty string.
    EXPECT_EQ(controller.GetMessaage(AdvDialogType::None, {}, {}, {}), "");
}

TEST_F(AdvDialog, RangesIncludeTheirBoundsAndALonePilotIsSparedFormalWords) {
    AdvDialogMessage message;
    Faction& pair = WithPilots(2);
    pair.Aggression = 1;
    // The message still has its default ranges here, and both -1 and 1 fall inside them.
    EXPECT_TRUE(AdvDialogController::MessageMatches(message, pair, {}, -1.f, false));
    EXPECT_TRUE(AdvDialogController::MessageMatches(message, pair, {}, 1.f, false));
    // The faction's aggression of 1 now lies just above the upper bound.
    message.MaxAggression = 0.9f;
    EXPECT_FALSE(AdvDialogController::MessageMatches(message, pair, {}, {}, false));

    AdvDialogController& controller = Controller(
        "  Formal: {AdvDialogMessage: {DialogType: WarDeclaration, ExcludeFreelancer: true, Message: Council}}\n");
    // The one variant is barred to a single pilot and nothing takes its place, so the answer is
    // empty.
    EXPECT_EQ(controller.GetMessaage(AdvDialogType::WarDeclaration, WithPilots(1), {}, {}), "");
    EXPECT_EQ(controller.GetMessaage(AdvDialogType::WarDeclaration, WithPilots(2), {}, {}), "Council");
}

TEST_F(AdvDialog, TheShippedDeclarationsGiveEveryFactionSomethingToSay) {
    Faction& faction = WithPilots(3);
    // Both ends and the middle of the opinion range are tried, so a gap in the shipped ranges at
    // these points shows up as an empty text.
    for (const float opinion : {-1.f, 0.f, 1.f}) {
        const std::string words = Engine().advDialogController->GetMessaage(AdvDialogType::WarDeclaration, faction,
                                                                            faction.GetPeople().front(), opinion);
        EXPECT_FALSE(words.empty()) << opinion;
        // A brace left in the text would be a token that was not replaced.
        EXPECT_EQ(words.find('{'), std::string::npos) << words;
    }
}

}  // namespace
