#pragma once

#include <map>

#include "Engine/Speech/DialogRequestArguments.h"
#include "Platform/Scene/Component.h"

class AvatarRendererWrapper;
class Button;
class DialogEvent;
class Faction;
class Image;
class Label;
class Person;
class Unit;
class UnitClass;
struct CompiledDialogEventHandler;

// Queues what pilots say over the radio and shows one line at a time in the HUD's speech box: important lines
// first, otherwise the nearest speaker in range. A person has at most one line waiting.
class SpeechModel : public Component {
    COMPONENT(SpeechModel, Component)

public:
    struct SpeechRequest {
        bool AllowSkip = false;
        Ref<DialogEvent> dialogEvent;  // none for scripted lines
        bool Expires = true;
        bool IsImportant = true;
        float RequestTime = 0;
        float ShowTime = 0;
        Ref<Person> SourcePerson;
        int SourceKey = -1;  // the speaker's id when asked, for removal after it is gone
        Ref<Unit> SourceUnit;
        Ref<UnitClass> SourceUnitClass;
        Ref<Faction> SourceFaction;
        bool PlayWhenSourceNull = false;
        std::string SourcePilotText;
        std::string SourceText;
        std::string Text;
        float Timeout = 0;

        bool IsValid() const;
        bool CanShow() const;
    };
    using RequestPtr = std::shared_ptr<SpeechRequest>;

    // The chatter of the flight view, or none when no interface shows one.
    static Ref<SpeechModel> OfFlightView();

    float ChangeRequestDist = 0.75f;
    float DefaultSpeechRangeLower = 300;
    float DefaultSpeechRangeUpper = 500;
    Ref<SceneObject> DialogRoot;
    Ref<Label> DialogSourcePilotLabel, DialogSourceLabel, DialogTextLabel;
    Ref<Button> DismissDialogButton;
    Ref<SceneObject> Hud;  // the flight view that shows it
    float MaxDelay = 2;
    float MaxMsgDuration = 20;
    float MinDelay = 1;
    float MinMsgDuration = 3;
    float MsgTimePerChar = 0.2f;  // display seconds per character of the source description
    float MinRequestShowDuration = 1.5f;
    Ref<SceneObject> SpeechIndicator;
    Ref<Image> ShipIcon;
    Ref<AvatarRendererWrapper> SpeakerPortrait;  // the speaker's face beside the ship; may be none
    bool UseAttitudeColors = true;

    // Asking
    RequestPtr AddRequest(Ref<Person> sourcePerson, const std::string& message);
    RequestPtr AddRequest(Ref<Person> sourcePerson, const std::string& sourceDescription, const std::string& message,
                          float delay);
    RequestPtr RequestSpeech(Person& pilot, DialogEvent& dialogEvent, const CompiledDialogEventHandler& handler,
                             float extraDelay, const DialogRequestArguments& arguments);
    static std::string GetMessage(const CompiledDialogEventHandler& handler, const DialogRequestArguments& arguments);
    float GetRandomDelay() const;

    // Removing
    RequestPtr GetRequestFromPilot(const Person& pilot) const;
    void RemoveRequestsFromPilot(Person& pilot);
    void RemoveRequestsFromPilotInPast(Person& pilot);
    void RemoveRequestsFromPilotWhereNotDeathMessage(Person& pilot);
    void LetRequestOutliveSpeaker(Person& pilot);  // sets PlayWhenSourceNull on the pending request, if any
    void ClearRequests();
    void DismissActiveRequest();
    void ForceUpdate() { OnUpdate(); }  // picks the line to show now, not at the next frame

    // What is on show
    bool IsShowingSpeech() const { return static_cast<bool>(activeRequest); }
    const RequestPtr& GetActiveRequest() const { return activeRequest; }
    void SetActiveRequest(RequestPtr request);
    Ref<Person> GetSpeakingPerson() const;  // whose line is on show
    const std::vector<RequestPtr>& GetRequests() const { return requests; }
    int GetMessagesShownCount() const { return messagesShownCount; }
    float GetTimeLastDialogRemoved() const { return timeLastDialogRemoved; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void RemoveRequest(const RequestPtr& request);
    RequestPtr SelectRequest() const;
    float GetDistanceFromSource(const SpeechRequest& request) const;
    static std::string GetSourcePilotText(const Ref<Person>& person, const Ref<Unit>& unit);
    void RefreshDisplay();

    RequestPtr activeRequest;
    std::map<int, RequestPtr> pilotToRequestMap;  // by person id; -1 for lines without a speaker
    std::vector<RequestPtr> requests;             // in the order first asked
    int messagesShownCount = 0;
    float timeLastDialogRemoved = 0;
};
