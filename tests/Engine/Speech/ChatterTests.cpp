/*
 * Checks pilots' chatter from the lookup of a line to its turn on the HUD. The first test gets the
 * handler for an occasion from a dialog profile and fills in the placeholder of its message. The
 * second queues requests from two pilots on the HUD's speech model and waits until the nearer one
 * is speaking.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/Speech/DialogEvent.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Speech/SpeechModel.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"
#include "UI/Screens/Hud/HudScreen.h"

class Chatter : public GameTest {};

TEST_F(Chatter, AProfileHasItsLinesByOccasionAndTheyAreFilledIn) {
    const Ref<DialogProfile> profile = Engine().GetDialogProfileById(0);
    ASSERT_TRUE(profile);
    const CompiledDialogEventHandler* handler =
        profile->GetDialogEventHandler(Engine().DialogEvents->FleetMovingToNewSector);
    ASSERT_TRUE(handler);
    EXPECT_GE(handler->Messages.size(), 2u);
    const std::string line = SpeechModel::GetMessage(*handler, {{"TargetSector", "Halden"}});
    EXPECT_NE(line.find("Halden"), std::string::npos) << line;
    {
        // The braces limit the expected error to this one lookup. A null event gives a null
        // handler as well as the error.
        ExpectedError missing("Dialog event is null");
        EXPECT_FALSE(profile->GetDialogEventHandler({}));
    }
}

TEST_F(Chatter, APilotSpeaksOnceAtATimeAndTheNearestIsHeard) {
    Sector& home = AddSector("Home");
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Faction& locals = AddFaction(FactionType::None, "Locals");
    Person& near = *AddPilot(AddShip("HornetA", home, locals, {100, 0, 0})).GetPerson();
    Person& far = *AddPilot(AddShip("HornetA", home, locals, {250, 0, 0})).GetPerson();
    SpeechModel& speech = *HudScreen::Instance()->speechModel;
    const CompiledDialogEventHandler lines{Engine().DialogEvents->GotTarget, {"Contact."}};
    // The far pilot asks first, so being first in the queue cannot be what lets the near one win.
    ASSERT_TRUE(speech.RequestSpeech(far, *Engine().DialogEvents->GotTarget, lines, 0, {}));
    ASSERT_TRUE(speech.RequestSpeech(near, *Engine().DialogEvents->GotTarget, lines, 0, {}));
    EXPECT_FALSE(speech.RequestSpeech(near, *Engine().DialogEvents->GotTarget, lines, 0, {}));  // one waiting line each
    // With importance cleared on the waiting requests, it no longer sets one pilot above the other
    // and distance can decide.
    for (const auto& request : speech.GetRequests()) request->IsImportant = false;
    // Whoever is heard first, the nearer pilot takes over once the line on show has had its moment.
    EXPECT_TRUE(StepUntil([&] { return speech.GetSpeakingPerson() == near; }, 5));
}
