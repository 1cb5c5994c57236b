/*
 * Chooses how a person speaks and decides when pilots may speak. A dialog profile is picked at
 * random among those whose limits fit the person, while requests for speech go to the flight
 * view's SpeechModel unless the same event was shown too recently. NotifyDialogEventMsgShown
 * supplies the times for that test.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/Core/EngineKVO.State.h"
#include "Engine/Core/IGameView.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/ICinematics.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/DialogEvent.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Speech/DialogProfileTargetSettings.h"
#include "Engine/Speech/SpeechModel.h"
#include "Platform/Scene/Port.h"
#include "Utils/CollectionExtensions.h"

Ref<DialogProfile> EngineKVO::GetDialogProfileForPerson(const Person& person) const {
    const int genericId = GenericDialogProfile->UniqueId;
    std::vector<Ref<DialogProfile>> suitable = state->dialogProfiles.All();
    std::erase_if(suitable, [&](const Ref<DialogProfile>& profile) {
        return profile->UniqueId == genericId || !CanApplyDialogProfileToPerson(*profile, person);
    });
    // The generic profile was removed above so that it never competes in the draw; it serves only
    // when no other profile fits.
    return suitable.empty() ? GetDialogProfileById(genericId) : CollectionExtensions::GetRandom(suitable);
}

bool EngineKVO::CanApplyDialogProfileToPerson(const DialogProfile& profile, const Person& person) {
    const auto limits = profile.GetComponent<DialogProfileTargetSettings>();
    // Limits are inclusive, and a profile without them fits everyone.
    return !limits || (person.Aggression >= limits->MinAggression && person.Aggression <= limits->MaxAggression &&
                       person.Properness >= limits->MinProperness && person.Properness <= limits->MaxProperness);
}

void EngineKVO::RequestSpeech(Person& pilot, DialogEvent& dialogEvent, const CompiledDialogEventHandler& handler,
                              float extraDelay, const DialogRequestArguments& arguments) {
    const Ref<SpeechModel> speech = SpeechModel::OfFlightView();
    if (!speech || GetLocalPerson() == pilot) return;
    // The wait is kept per event, not per pilot, and counts from the last showing, not the last
    // request. Shown at 100 with a minimum of 30, the event is refused up to and including 130,
    // whoever speaks.
    const auto lastShown = state->lastDialogEventTimes.find(dialogEvent.UniqueId);
    if (lastShown != state->lastDialogEventTimes.end() &&
        Time::Now() <= lastShown->second + GetGameSettings().SpeechModelMinTimeBeforeRepeat)
        return;
    speech->RequestSpeech(pilot, dialogEvent, handler, extraDelay, arguments);
}

void EngineKVO::NotifyDialogEventMsgShown(const DialogEvent& dialogEvent) {
    state->lastDialogEventTimes[dialogEvent.UniqueId] = Time::Now();
}

bool EngineKVO::CanShowDialog() const {
    constexpr double SettleSeconds = 2;
    const Ref<ICinematics> cinematics = Port<ICinematics>::Get();
    const Ref<IGameView> view = Port<IGameView>::Get();
    const bool inCinematic = cinematics && cinematics->IsCinematicPlaying();
    // Real seconds are used, and without a view the screen counts as settled.
    const bool settled = !view || view->GetRealSecondsSinceScreenChange() > SettleSeconds;
    return !inCinematic && IsPlayerPilot() && settled;
}
