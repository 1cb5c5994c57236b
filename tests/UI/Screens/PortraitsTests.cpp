// Wherever the player meets a person, the person's own face is shown: over comms, on the unit and scan panels, in
// the ranking of the best pilots, on the bounty board and among the ships of an orders screen.

#include "Engine/Comms/CommsHelper.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Support/FactionTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Dialog/DialogController.h"
#include "UI/Screens/Factions/TopPilotsScreen.h"
#include "UI/Screens/Hud/HudAutoPilotController.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Missions/BountyScreen.h"
#include "UI/Screens/Orders/OrdersScreen.h"
#include "UI/Screens/UnitInfo/ShipScanScreen.h"
#include "UI/Screens/UnitInfo/UnitContextMenuScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"

namespace {

// The layers a portrait shows, with their colours; empty when it shows none.
std::string FaceOn(const AvatarRendererWrapper& portrait) {
    // Images under a hidden portrait can keep their sprites, so without this test a hidden face
    // would still be reported.
    if (!portrait.GetObject().IsActive()) return "";
    std::string layers;
    // Each enabled image with a sprite adds its sprite name and colour, in the order the children
    // are found. Two faces built from the same sprites in different tints therefore compare as
    // different, and two portraits compare equal only when their layers come in the same order.
    for (const Ref<Image>& image : portrait.GetComponentsInChildren<Image>())
        if (image->IsEnabled() && image->GetSprite())
            layers += image->GetSprite()->GetName() + " " + image->GetColour().ToHex() + "; ";
    return layers;
}

// Sets up two traders of one faction in the same class of ship, so that only their pilots tell
// them apart, and a ship for the player. Members are initialised from top to bottom: the faction
// has to stay above the two fleets that use it.
class Portraits : public FactionTest {
protected:
    Faction& traders = AddAIFaction(FactionType::Trader, "Traders");
    // The unit is reached through the fleet's first pilot, so the fleet must come with at least
    // one pilot who is already aboard a ship.
    Unit& trader = *AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade, {400, 0, 0})
                        .GetNpcPilots()
                        .front()
                        ->GetCurrentUnit();
    Unit& hauler = *AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade, {-400, 0, 0})
                        .GetNpcPilots()
                        .front()
                        ->GetCurrentUnit();
    Unit& ship = AddPlayerShip("HornetA");

    static Ref<Person> PilotOf(Unit& unit) { return unit.GetComponents()->GetPilotPerson(); }

    // The face a portrait of its own gives the person.
    std::string FaceOf(const Ref<Person>& person) {
        // Built apart from the screens under test, this portrait gives the expected value that
        // their portraits are compared with. The face is copied into a string before the portrait
        // is destroyed, so the result outlives it.
        const Ref<SceneObject> portrait = Spawn("from: UI/Widgets/Portrait");
        portrait->GetComponent<AvatarRendererWrapper>()->SetPerson(person);
        std::string face = FaceOn(*portrait->GetComponent<AvatarRendererWrapper>());
        Destroy(portrait);
        return face;
    }
};

TEST_F(Portraits, EachPersonShowsTheirOwnFaceOnEveryPanelThatNamesThem) {
    // Both faces are taken before a screen opens. They must be present and different, or the
    // comparisons below would pass whichever pilot was drawn.
    const std::string traderFace = FaceOf(PilotOf(trader));
    const std::string haulerFace = FaceOf(PilotOf(hauler));
    ASSERT_FALSE(traderFace.empty());
    ASSERT_NE(traderFace, haulerFace);

    CommsHelper::OpenCommsWithHandler(CommsHelper::TryGetCommsHandlerFromUnit(trader), PlayerFaction());
    // Frames are stepped after each screen opens and before its portrait is read, to let the panel
    // fill in.
    StepFrames();
    const DialogController& comms = *UIController::Instance()->GetDialogController();
    ASSERT_TRUE(comms.SpeakerPortrait);
    EXPECT_EQ(FaceOn(*comms.SpeakerPortrait), traderFace);
    UIController::Instance()->GetDialogController()->Dismiss();
    StepFrames();

    // The comms panel showed the trader, this menu shows the hauler and the scan shows the trader
    // again, so a face carried over from the panel before would not match.
    ScreenNavigatorExtensions::ShowUnitContextMenuScreen(hauler);
    StepFrames();
    const Ref<UnitContextMenuScreen> menu = UI::GetNavigator().GetCurrentScreen().As<UnitContextMenuScreen>();
    // Stops the test before the dereference below when another kind of screen is up or the
    // portrait is absent.
    ASSERT_TRUE(menu && menu->PilotPortrait);
    EXPECT_EQ(FaceOn(*menu->PilotPortrait), haulerFace);

    ScreenNavigatorExtensions::ShowShipScanScreen(trader);
    StepFrames();
    const Ref<ShipScanScreen> scan = UI::GetNavigator().GetCurrentScreen().As<ShipScanScreen>();
    ASSERT_TRUE(scan && scan->PilotPortrait);
    EXPECT_EQ(FaceOn(*scan->PilotPortrait), traderFace);

    // With 5 kills against 2 the hauler ranks first, the reverse of the order in which the two
    // were created, so the expected list cannot come from creation order.
    PilotOf(trader)->SetKills(2);
    PilotOf(hauler)->SetKills(5);
    ScreenNavigatorExtensions::ShowTopPilotsScreen();
    StepFrames();
    std::vector<std::string> ranked;
    // Rows without an item stand for nobody and are skipped. The list is then compared whole, so
    // an extra pilot or a swapped pair fails as well.
    for (const Ref<TopPilotsListItem>& row : Scenes::FindComponents<TopPilotsListItem>())
        if (row->Item && row->Portrait) ranked.push_back(FaceOn(*row->Portrait));
    EXPECT_EQ(ranked, (std::vector<std::string>{haulerFace, traderFace}));

    // Only the hauler has a price on his head, so the board must list one face though the faction
    // has two pilots. The call that finds the board is repeated for the screen and must give the
    // board filled here.
    BountyHelper::AddBounty(&traders, traders.FindOrCreateBountyBoard(), PilotOf(hauler), 2000,
                            Engine().ScenarioElapsedTime, true);
    ScreenNavigatorExtensions::ShowBountyScreen(traders.FindOrCreateBountyBoard());
    StepFrames();
    std::vector<std::string> wanted;
    for (const Ref<BountyScreenItem>& row : Scenes::FindComponents<BountyScreenItem>())
        if (row->Item && row->PilotPortrait) wanted.push_back(FaceOn(*row->PilotPortrait));
    EXPECT_EQ(wanted, std::vector<std::string>{haulerFace});

    Unit& wingman = AddShip("HornetA", home, PlayerFaction(), {0, 0, -300});
    // The wingman gets a pilot explicitly, and the person is kept so that the expected face can be
    // drawn once the screen has been read.
    const Ref<Person> wingmanPilot = AddPilot(wingman).GetPerson();
    ScreenNavigatorExtensions::ShowOrdersScreen(wingman);
    StepFrames();
    std::vector<std::string> crew;
    for (const Ref<OrdersScreenShipItem>& row : Scenes::FindComponents<OrdersScreenShipItem>())
        if (row->Item && row->PilotPortrait) crew.push_back(FaceOn(*row->PilotPortrait));
    EXPECT_EQ(crew, std::vector<std::string>{FaceOf(wingmanPilot)});
}

// Over the radio too: the one speaking shows their own face beside their ship, the next speaker theirs, and a line
// that nobody in particular speaks shows none.
TEST_F(Portraits, PilotChatterShowsTheSpeakersFace) {
    const std::string traderFace = FaceOf(PilotOf(trader));
    const std::string haulerFace = FaceOf(PilotOf(hauler));
    SpeechModel& speech = *HudScreen::Instance()->speechModel;
    ASSERT_TRUE(speech.SpeakerPortrait);
    // Plays one line and returns the face shown with it. Earlier requests are cleared first, so
    // the speech found showing is the new line and not one still waiting. The checks inside are
    // EXPECTs because an ASSERT returns without a value, which does not compile in a lambda that
    // returns a string.
    const auto faceHeard = [&](const Ref<Person>& speaker, const std::string& line) {
        speech.ClearRequests();
        // Set for each line, though it matters for the one without a speaker, which has no source
        // to play from.
        speech.AddRequest(speaker, "", line, 0)->PlayWhenSourceNull = true;
        EXPECT_TRUE(StepUntil([&] { return speech.IsShowingSpeech(); }, 2)) << line;
        EXPECT_TRUE(speech.DialogRoot->IsActive()) << line;
        return FaceOn(*speech.SpeakerPortrait);
    };
    EXPECT_EQ(faceHeard(PilotOf(trader), "Hauling ore to Halden, keep clear."), traderFace);
    EXPECT_EQ(faceHeard(PilotOf(hauler), "Half a hold of grain, and the day still young."), haulerFace);
    // The dialog itself must still be active here, as the helper checks, so the empty result means
    // that the portrait alone is missing. The trader speaks once more afterwards to show that a
    // portrait left empty is filled again.
    EXPECT_EQ(faceHeard({}, "All stations: the range is open."), "");
    EXPECT_EQ(faceHeard(PilotOf(trader), "Back again."), traderFace);
}

// While a pilot flies the player's own ship, the autopilot notice shows that pilot's face in place of the robot's
// icon.
TEST_F(Portraits, TheAutopilotNoticeShowsTheFaceOfWhoeverFliesThePlayersShip) {
    HudAutoPilotController& notice = *HudScreen::Instance()->GetComponentInChildren<HudAutoPilotController>();
    ASSERT_TRUE(notice.PilotPortrait && notice.NoPilotIcon);
    // Joining a fleet puts a pilot in the player's ship, so its pilot is asked for only after this
    // line.
    AddFleet({ship});
    ASSERT_TRUE(StepUntil([&] { return notice.AutoPilotEnabledRoot->IsActive(); }, 3));
    // The notice may appear before its portrait is drawn, so the face has a wait of its own;
    // reading it at once could give an empty string.
    ASSERT_TRUE(StepUntil([&] { return !FaceOn(*notice.PilotPortrait).empty(); }, 3));
    EXPECT_EQ(FaceOn(*notice.PilotPortrait), FaceOf(PilotOf(ship)));
    EXPECT_NE(FaceOn(*notice.PilotPortrait), FaceOf(PilotOf(trader)));
    EXPECT_FALSE(notice.NoPilotIcon->IsActiveSelf());
    // The name may stand anywhere in the notice, so the wording around it can change without
    // breaking this check.
    EXPECT_NE(notice.AutoPilotText->GetText().find(PilotOf(ship)->GetShortNameWithFullRank()), std::string::npos);
}

// A ship with nobody at the controls shows no face, rather than the last one drawn.
TEST_F(Portraits, AnEmptySeatShowsNoFace) {
    Unit& empty = AddShip("HaulerA", home, traders, {0, 0, 600});
    // The trader's menu is opened first to give the portrait a face that could be left behind when
    // the empty ship's menu follows.
    ScreenNavigatorExtensions::ShowUnitContextMenuScreen(trader);
    StepFrames();
    ScreenNavigatorExtensions::ShowUnitContextMenuScreen(empty);
    StepFrames();
    const Ref<UnitContextMenuScreen> menu = UI::GetNavigator().GetCurrentScreen().As<UnitContextMenuScreen>();
    ASSERT_TRUE(menu && menu->PilotPortrait);
    // The pilot section stays switched on for an empty seat; only the face inside it goes.
    EXPECT_TRUE(menu->PilotRoot->IsActiveSelf());
    EXPECT_EQ(FaceOn(*menu->PilotPortrait), "");
}

}  // namespace
