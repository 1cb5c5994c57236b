/*
 * Queues spoken lines and shows at most one at a time. RequestSpeech and AddRequest store a
 * request in a list and in a map that holds one request per speaker. OnUpdate drops the expired
 * ones, SelectRequest chooses by importance and distance to the player, and SetActiveRequest puts
 * the choice on the display. Removal has to go through RemoveRequest, which keeps the list, the
 * map and the active request in step.
 */
#include "Engine/Speech/SpeechModel.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Speech/DialogEvent.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Math/Scalar.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Utils/CollectionExtensions.h"

namespace {

// Map key shared by all lines without a person, so only one such line is held at a time. No person
// may have this id.
constexpr int NoSpeaker = -1;

}  // namespace

DESCRIBE(SpeechModel) {
    schema
        .Fields(FIELD(ChangeRequestDist), FIELD(DefaultSpeechRangeLower), FIELD(DefaultSpeechRangeUpper),
                FIELD(DialogRoot), FIELD(DialogSourcePilotLabel), FIELD(DialogSourceLabel), FIELD(DialogTextLabel),
                FIELD(DismissDialogButton), FIELD(Hud), FIELD(MaxDelay), FIELD(MaxMsgDuration), FIELD(MinDelay),
                FIELD(MinMsgDuration), FIELD(MsgTimePerChar), FIELD(MinRequestShowDuration), FIELD(SpeechIndicator),
                FIELD(ShipIcon), FIELD(SpeakerPortrait), FIELD(UseAttitudeColors))
        .Actions(ACTION(DismissActiveRequest), ACTION(ClearRequests));
}

// Null when no flight view is registered, so callers have to check the result.
Ref<SpeechModel> SpeechModel::OfFlightView() {
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    return view ? view->GetSpeech() : Ref<SpeechModel>{};
}

// A speaker must be in a unit that is in a sector, unless the request may outlive its speaker. An
// invalid request is passed over but stays in the list until it expires or is removed.
bool SpeechModel::SpeechRequest::IsValid() const {
    const Ref<Unit> unit = SourcePerson ? SourcePerson->GetCurrentUnit() : Ref<Unit>{};
    return (unit && unit->GetSector()) || PlayWhenSourceNull;
}

bool SpeechModel::SpeechRequest::CanShow() const { return Time::Now() > ShowTime; }

void SpeechModel::OnCreated() {
    if (DismissDialogButton) DismissDialogButton->Clicked.Subscribe(*this, &SpeechModel::DismissActiveRequest);
    // Nothing has been said yet, so this hides the dialog and empties its labels.
    RefreshDisplay();
}

float SpeechModel::GetRandomDelay() const { return Random::Range(MinDelay, MaxDelay); }

// The empty description makes the other overload use the name of the speaker's unit.
SpeechModel::RequestPtr SpeechModel::AddRequest(Ref<Person> sourcePerson, const std::string& message) {
    const float delay = GetRandomDelay();
    return AddRequest(sourcePerson, {}, message, delay);
}

std::string SpeechModel::GetSourcePilotText(const Ref<Person>& person, const Ref<Unit>& unit) {
    if (!person) return {};
    const std::string name = Strings::IsBlank(person->ShortName) ? person->Name : person->ShortName;
    // The names are only tested here; the text itself comes from GetNameAndRank. A nameless person
    // without a unit, in a faction whose short name is ABC, reads "Pilot (ABC)".
    std::string text = Strings::IsBlank(name) ? (unit ? UnitExtensions::GetFriendlyName(*unit, true) : "Pilot")
                                              : person->GetNameAndRank(true, true);
    if (const Ref<Faction> faction = person->GetFaction(); faction && !faction->IsFreelancer())
        text += " (" + faction->GetShortNameElseLong() + ")";
    return text;
}

SpeechModel::RequestPtr SpeechModel::AddRequest(Ref<Person> sourcePerson, const std::string& sourceDescription,
                                                const std::string& message, float delay) {
    const int key = sourcePerson ? sourcePerson->UniqueId : NoSpeaker;
    RequestPtr request = CollectionExtensions::GetItemOrDefault(pilotToRequestMap, key);
    // A speaker who already has a request keeps that object and its place in the list. It is
    // overwritten below, so anyone holding the pointer sees the new line.
    if (!request) {
        request = std::make_shared<SpeechRequest>();
        requests.push_back(request);
    }
    const float now = Time::Now();
    request->RequestTime = now;
    request->SourcePerson = sourcePerson;
    request->SourceKey = key;
    if (sourcePerson) {
        request->SourceUnit = sourcePerson->GetCurrentUnit();
        // The class is stored with the request because RefreshDisplay picks the icon from it and
        // does not ask the unit again.
        if (request->SourceUnit) request->SourceUnitClass = request->SourceUnit->GetUnitClass();
    }
    std::string description = sourceDescription;
    if (request->SourceUnit && Strings::IsBlank(description))
        description = UnitExtensions::GetFriendlyName(*request->SourceUnit, false);
    request->SourcePilotText = GetSourcePilotText(sourcePerson, request->SourceUnit);
    request->SourceText = description;
    request->Text = message;
    // Shown for as long as it takes to read who speaks.
    request->Timeout =
        now + delay + Clamp(MsgTimePerChar * static_cast<float>(description.size()), MinMsgDuration, MaxMsgDuration);
    // The delay is part of both times, so waiting does not use up the showing time: with a delay
    // of 2 and a duration of 5, the line may show after 2 and expires after 7.
    request->ShowTime = now + delay;
    pilotToRequestMap[key] = request;
    // The overwritten request may be the one on screen, whose labels would otherwise keep the old
    // text.
    RefreshDisplay();
    return request;
}

// Picks one line at random and fills in its placeholders: "Attack {TargetUnit}" with TargetUnit
// set to Rover gives "Attack Rover". A placeholder without an argument stays in the text.
// Arguments are applied in key order, so a value that itself contains a later key in braces is
// replaced in turn.
std::string SpeechModel::GetMessage(const CompiledDialogEventHandler& handler,
                                    const DialogRequestArguments& arguments) {
    if (handler.Messages.empty()) return {};
    std::string line = CollectionExtensions::GetRandom(handler.Messages);
    for (const auto& [key, value] : arguments) line = Strings::Replace(line, "{" + key + "}", value);
    return line;
}

SpeechModel::RequestPtr SpeechModel::RequestSpeech(Person& pilot, DialogEvent& dialogEvent,
                                                   const CompiledDialogEventHandler& handler, float extraDelay,
                                                   const DialogRequestArguments& arguments) {
    // The earlier line stands and the new one is dropped, whereas AddRequest would overwrite it.
    if (GetRequestFromPilot(pilot)) return {};
    const std::string line = GetMessage(handler, arguments);
    const float delay = GetRandomDelay() + extraDelay;
    const Ref<Unit> unit = pilot.GetCurrentUnit();
    // A pilot without a unit, or in one without components, does not speak; the caller gets null,
    // as for a pilot who already has a request.
    if (!unit || !unit->GetComponents()) return {};
    const RequestPtr request = AddRequest(pilot, UnitExtensions::GetFriendlyName(*unit, false), line, delay);
    // AddRequest knows nothing of the event or the faction, so they are filled in afterwards. They
    // serve the death message test, the shown notification and the label colours.
    request->SourceFaction = pilot.GetFaction();
    request->dialogEvent = dialogEvent;
    request->PlayWhenSourceNull = dialogEvent.PlayWhenSourceNull;
    return request;
}

SpeechModel::RequestPtr SpeechModel::GetRequestFromPilot(const Person& pilot) const {
    return CollectionExtensions::GetItemOrDefault(pilotToRequestMap, pilot.UniqueId);
}

void SpeechModel::RemoveRequest(const RequestPtr& request) {
    if (!request) return;
    const RequestPtr held = request;  // the map or the list may hold the last reference
    // The stored key also works for a line without a speaker, where there is no person to ask for
    // an id.
    pilotToRequestMap.erase(held->SourceKey);
    CollectionExtensions::Remove(requests, held);
    // Also clears the display at once instead of waiting for the next update.
    if (activeRequest == held) SetActiveRequest({});
}

void SpeechModel::RemoveRequestsFromPilot(Person& pilot) { RemoveRequest(GetRequestFromPilot(pilot)); }

// A request made at this very time stays, so a line just added survives the clearing of older
// ones.
void SpeechModel::RemoveRequestsFromPilotInPast(Person& pilot) {
    if (const RequestPtr request = GetRequestFromPilot(pilot); request && request->RequestTime < Time::Now())
        RemoveRequest(request);
}

void SpeechModel::RemoveRequestsFromPilotWhereNotDeathMessage(Person& pilot) {
    const RequestPtr request = GetRequestFromPilot(pilot);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<DialogEvent> death =
        engine && engine->DialogEvents ? engine->DialogEvents->Destroyed : Ref<DialogEvent>{};
    // The test for a null death event matters: without it, a request with no event would equal an
    // unset Destroyed and be kept. When Destroyed is not set, the pilot's request is removed
    // whatever it is.
    if (request && !(death && request->dialogEvent == death)) RemoveRequest(request);
}

// From here on IsValid accepts the request even when the pilot has no unit; a pilot without a
// request is left alone.
void SpeechModel::LetRequestOutliveSpeaker(Person& pilot) {
    if (const RequestPtr request = GetRequestFromPilot(pilot)) request->PlayWhenSourceNull = true;
}

// Relies on RemoveRequest taking the front entry out of the list, or the loop would not end.
void SpeechModel::ClearRequests() {
    while (!requests.empty()) RemoveRequest(requests.front());
}

void SpeechModel::DismissActiveRequest() { RemoveRequest(activeRequest); }

Ref<Person> SpeechModel::GetSpeakingPerson() const {
    return activeRequest ? activeRequest->SourcePerson : Ref<Person>{};
}

// Gives 0 when there is no person, no unit or no player unit. Such a line passes the range tests,
// provided they are above 0, and counts as the nearest.
float SpeechModel::GetDistanceFromSource(const SpeechRequest& request) const {
    const Ref<Unit> speaker = request.SourcePerson ? request.SourcePerson->GetCurrentUnit() : Ref<Unit>{};
    if (!request.SourcePerson) return 0;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : Ref<Unit>{};
    if (!speaker || !player) return 0;
    return Length(player->GetObject().GetPosition() - speaker->GetObject().GetPosition());
}

void SpeechModel::OnUpdate() {
    const float now = Time::Now();
    // Walks a copy, because RemoveRequest takes entries out of the list itself. Requests that do
    // not expire are left, while important ones still time out if they expire.
    for (const RequestPtr& request : std::vector(requests))
        if (request->Expires && request->Timeout < now) RemoveRequest(request);
    // An important line stays until it is removed. Others are held for a minimum time counted from
    // ShowTime, not from when they appeared: with ShowTime 10 and a minimum of 3, a line that came
    // up at 12 can be replaced after 13.
    if (activeRequest && (activeRequest->IsImportant || now - activeRequest->ShowTime <= MinRequestShowDuration))
        return;
    SetActiveRequest(SelectRequest());
}

SpeechModel::RequestPtr SpeechModel::SelectRequest() const {
    RequestPtr candidate;
    float best = std::numeric_limits<float>::max();
    // The current line is kept up to the upper range, but a new one must be within the lower
    // range. With the upper set above the lower, a speaker near the edge does not make the dialog
    // flicker.
    if (activeRequest && activeRequest->IsValid()) {
        const float distance = GetDistanceFromSource(*activeRequest);
        if (distance < DefaultSpeechRangeUpper) {
            candidate = activeRequest;
            best = distance;
        }
    }
    // Scales the distance a rival has to beat. With a factor of 0.5 and the current speaker at
    // 400, another must be nearer than 200. At distance 0 no ordinary rival can win.
    best *= ChangeRequestDist;
    for (const RequestPtr& request : requests) {
        if (request == activeRequest || !request->CanShow() || !request->IsValid()) continue;
        // The first important request in list order wins at once, whatever its distance.
        if (request->IsImportant) return request;
        const float distance = GetDistanceFromSource(*request);
        if (distance < best && distance < DefaultSpeechRangeLower) {
            candidate = request;
            best = distance;
        }
    }
    // Null when nothing is fit to show, which makes SetActiveRequest close the dialog.
    return candidate;
}

void SpeechModel::SetActiveRequest(RequestPtr request) {
    // Both flags have to be read before the move below replaces the old request.
    const bool changed = request != activeRequest;
    const bool wasShowing = static_cast<bool>(activeRequest);
    activeRequest = std::move(request);
    // OnUpdate often passes the same request again; only a new one is counted and reported to the
    // engine.
    if (changed && activeRequest) {
        ++messagesShownCount;
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        if (activeRequest->dialogEvent && engine) engine->NotifyDialogEventMsgShown(*activeRequest->dialogEvent);
    }
    RefreshDisplay();
    // Records the moment the dialog closes, not a change from one line to another.
    if (wasShowing && !activeRequest) timeLastDialogRemoved = Time::Now();
}

// Brings every widget in line with activeRequest. Each widget is optional and tested before use,
// so a layout may leave some out.
void SpeechModel::RefreshDisplay() {
    if (DismissDialogButton) DismissDialogButton->GetObject().SetActive(activeRequest && activeRequest->AllowSkip);
    if (SpeechIndicator) SpeechIndicator->SetActive(false);
    if (DialogRoot) DialogRoot->SetActive(static_cast<bool>(activeRequest));
    if (!activeRequest) {
        if (ShipIcon) ShipIcon->SetSprite({});
        if (SpeakerPortrait) SpeakerPortrait->ShowPerson({});
        if (DialogSourceLabel) DialogSourceLabel->SetText("");
        if (DialogTextLabel) DialogTextLabel->SetText("");
        return;
    }
    const SpeechRequest& shown = *activeRequest;
    if (DialogSourcePilotLabel) DialogSourcePilotLabel->SetText(shown.SourcePilotText);
    if (DialogSourceLabel) DialogSourceLabel->SetText(shown.SourceText);
    if (DialogTextLabel) DialogTextLabel->SetText(shown.Text);
    if (SpeakerPortrait) SpeakerPortrait->ShowPerson(shown.SourcePerson);  // none for a line without a speaker
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (UseAttitudeColors && engine) {
        // The colour shows how the speaker's faction stands to the local one. SourceFaction is set
        // by RequestSpeech and not by AddRequest, so it may be null here.
        const Colour colour = engine->GetFactionHostilityColor(shown.SourceFaction, engine->GetLocalFaction());
        if (DialogSourcePilotLabel) DialogSourcePilotLabel->SetColour(colour);
        if (DialogSourceLabel) DialogSourceLabel->SetColour(colour);
    }
    // A request without a unit class clears the icon, so that the previous speaker's does not
    // remain.
    if (ShipIcon && engine && engine->engineResources)
        ShipIcon->SetSprite(shown.SourceUnitClass
                                ? engine->engineResources->GetUnitClassIconSpriteOrDefault(*shown.SourceUnitClass)
                                : Ref<Sprite>{});
}
