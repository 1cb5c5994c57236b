/*
 * Declares a screen that is fed lines through the Enqueue methods and shows them in order once
 * Play is called, or by itself with AutoPlay. Its state, the line in hand and the two stored times
 * belong together and are kept in step by SetState.
 */
#pragma once

#include <deque>

#include "UI/EngineScreen.h"

class RollingTextUI;
class TapGestureRecognizer;
class Unit;

// What a click does to a cinematic: nothing, end it, or go on to the next line.
enum class SkipWithMouseMode { None = 0, Finish = 1, NextMessage = 2 };
ENUM_NAMES(SkipWithMouseMode, None, Finish, NextMessage)

// Types lines of text over a view without the HUD: the intro, and fly-bys.
class CinematicScreen : public EngineScreen {
    COMPONENT(CinematicScreen, EngineScreen)

public:
    // Stopped is the only state that counts as not playing; the other three repeat for each line.
    enum class IntroState { Stopped, Playing, Waiting, BuildingMsg };

    struct IntroCinematicMsg {
        std::string Message;
        float ShowDuration = 3;
        float WaitTime = 3;  // before it is typed
    };

    Ref<RollingTextUI> rollingTextUI;
    bool AutoPlay = false;
    // When false, the last text stays on view after the stop.
    bool ClearOnStop = true;
    bool UseRealTime = true;
    bool FinishWhenNoMessagesLeft = true;
    float DefaultShowTime = 3;
    float DefaultWaitTime = 3;
    SkipWithMouseMode SkipWithMouse = SkipWithMouseMode::Finish;
    // Raised by Finish, whether the lines ran out or the player skipped, but not by
    // SetState(Stopped).
    Event<CinematicScreen&> Finished;

    IntroState GetState() const { return state; }
    void SetState(IntroState value);
    bool IsPlaying() const { return state != IntroState::Stopped; }
    void Play() { SetState(IntroState::Playing); }
    void Finish();
    void TrySkipWithTap();

    void EnqueueMessage(const std::string& message, float duration);
    void EnqueueSceneName();
    void EnqueueShipClass(bool getRoot);
    void EnqueuePlayerUnitName(bool getRoot);
    void ClearMsgQueue() { msgQueue.clear(); }
    const std::deque<IntroCinematicMsg>& GetMsgQueue() const { return msgQueue; }

protected:
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    double CurrentGameTime() const;
    Ref<Unit> GetSubjectUnit(bool getRoot) const;
    void AdvanceState();
    void TakeNextMessage();

    IntroState state = IntroState::Stopped;
    std::deque<IntroCinematicMsg> msgQueue;
    IntroCinematicMsg currentMessage;
    // When Playing was last entered, which is once per line and not once per cinematic.
    double playTime = 0;
    double waitExpiryTime = 0;
    bool wasTapped = false;
    std::shared_ptr<TapGestureRecognizer> tapGesture;
};
