/*
 * Plays queued lines of text one at a time through a small state machine that each update moves
 * on. A line goes from Playing, which takes it off the queue, to Waiting, then to BuildingMsg, and
 * back to Playing once the rolling text is done. SetState does the work of entering a state, so
 * state changes must go through it. Taps are only noted when they happen and are acted on in
 * update, after the state has advanced.
 */
#include "UI/Screens/Cinematic/CinematicScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Input/Gestures.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Key.h"
#include "UI/Controls/RollingTextUI.h"
#include "UI/EngineScreen.h"

DESCRIBE(CinematicScreen) {
    schema.Fields(REQUIRED(rollingTextUI), FIELD(AutoPlay), FIELD(ClearOnStop), FIELD(UseRealTime),
                  FIELD(FinishWhenNoMessagesLeft), FIELD(DefaultShowTime), FIELD(DefaultWaitTime),
                  FIELD(SkipWithMouse));
}

void CinematicScreen::onEnable() {
    EngineScreen::onEnable();
    tapGesture = std::make_shared<TapGestureRecognizer>();
    // Several updates of the gesture may arrive between two frames, so the flag gathers them until
    // update reads it.
    tapGesture->StateUpdated.Subscribe(
        *this, [this](GestureRecognizer& tap) { wasTapped |= tap.GetState() == GestureState::Ended; });
}

void CinematicScreen::onDisable() {
    EngineScreen::onDisable();
    tapGesture.reset();
    wasTapped = false;
}

void CinematicScreen::update() {
    EngineScreen::update();
    AdvanceState();
    // The exchange clears the tap even when this screen is not the current one, so an old tap
    // cannot skip something later.
    const bool skipRequested = std::exchange(wasTapped, false) || Input::WasKeyPressed(Key::Escape);
    if (!skipRequested || !IsCurrentScreen()) return;
    Input::ConsumeKey(Key::Escape);  // or the HUD would open the pause menu with it
    TrySkipWithTap();
}

// Start and expiry times are stored from this clock, so UseRealTime must not change while a line
// is pending.
double CinematicScreen::CurrentGameTime() const { return UseRealTime ? Time::Real() : Time::PreciseNow(); }

void CinematicScreen::AdvanceState() {
    switch (state) {
        case IntroState::Stopped:
            if (AutoPlay && !msgQueue.empty()) Play();
            break;
        case IntroState::Playing:
            // With an empty queue and FinishWhenNoMessagesLeft off, it stays in Playing and takes
            // up a line whenever one is added.
            if (!msgQueue.empty())
                TakeNextMessage();
            else if (FinishWhenNoMessagesLeft)
                Finish();
            break;
        case IntroState::Waiting:
            if (waitExpiryTime < CurrentGameTime()) SetState(IntroState::BuildingMsg);
            break;
        case IntroState::BuildingMsg:
            if (rollingTextUI->GetState() == RollingTextUI::ShowMessageState::None) Play();
            break;
    }
}

void CinematicScreen::SetState(IntroState value) {
    if (value == state) return;
    state = value;
    // The old text is cleared before SetText below puts in the new one; the other order would wipe
    // the new line.
    if (state != IntroState::Stopped || ClearOnStop) rollingTextUI->Clear();
    if (state == IntroState::Playing) playTime = CurrentGameTime();
    // Reads currentMessage, so TakeNextMessage must fill it before it enters Waiting. Entered at
    // 20 with a wait of 3, the state ends on the first update after 23.
    if (state == IntroState::Waiting) waitExpiryTime = CurrentGameTime() + currentMessage.WaitTime;
    if (state == IntroState::BuildingMsg) rollingTextUI->SetText(currentMessage.Message);
}

void CinematicScreen::TakeNextMessage() {
    currentMessage = msgQueue.front();
    msgQueue.pop_front();
    rollingTextUI->ShowTime = currentMessage.ShowDuration;
    SetState(IntroState::Waiting);
}

void CinematicScreen::Finish() {
    // Stopped is set before the event, so listeners already see IsPlaying as false. Lines still in
    // the queue stay there.
    SetState(IntroState::Stopped);
    Finished(*this);
}

void CinematicScreen::TrySkipWithTap() {
    constexpr double GraceSeconds = 1;
    // playTime is set anew for each line, so the grace second applies to each: with a start at 10,
    // a tap at 10.8 is ignored and one at 11.5 counts.
    if (!IsPlaying() || SkipWithMouse == SkipWithMouseMode::None || CurrentGameTime() - playTime <= GraceSeconds)
        return;
    if (SkipWithMouse == SkipWithMouseMode::Finish)
        Finish();
    else if (state == IntroState::BuildingMsg)
        rollingTextUI->FinishBuilding();
    else
        waitExpiryTime = 0;
}

void CinematicScreen::EnqueueMessage(const std::string& message, float duration) {
    // The wait is copied now, so a later change of DefaultWaitTime does not touch lines already
    // queued.
    msgQueue.push_back({message, duration, DefaultWaitTime});
}

void CinematicScreen::EnqueueSceneName() {
    const Ref<Sector> sector = GetEng()->GetActiveSector();
    if (!sector) return Log::Warning("Null scene");
    EnqueueMessage(Format(" {0} Sector", sector->Name), DefaultShowTime);
}

Ref<Unit> CinematicScreen::GetSubjectUnit(bool getRoot) const {
    return getRoot ? GetEng()->GetPlayerRootUnit() : GetEng()->GetPlayerUnit();
}

void CinematicScreen::EnqueueShipClass(bool getRoot) {
    const Ref<Unit> unit = GetSubjectUnit(getRoot);
    if (!unit || UnitExtensions::IsStation(*unit)) return;
    const UnitClass& unitClass = *unit->GetUnitClass();
    EnqueueMessage(Format("{0} class {1}", unitClass.GetClassAndSeriesName(), unitClass.HullType), DefaultShowTime);
}

void CinematicScreen::EnqueuePlayerUnitName(bool getRoot) {
    const Ref<Unit> unit = GetSubjectUnit(getRoot);
    if (!unit || !UnitExtensions::IsStationOrShip(*unit)) return;
    const std::string name = UnitExtensions::IsShip(*unit) ? unit->GetComponents()->GetShipName()
                                                           : UnitExtensions::GetDesignationOrClassAndSeries(*unit);
    EnqueueMessage(Format("\"{0}\"", name), DefaultShowTime);
}
