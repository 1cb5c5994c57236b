#pragma once

#include "Engine/Speech/DialogRequestArguments.h"
#include "Platform/Scene/Component.h"

class DialogEvent;
class Person;
struct CompiledDialogEventHandler;

// Queues what pilots say and shows it on the HUD.
class SpeechModel : public Component {
    COMPONENT(SpeechModel, Component)

public:
    void RequestSpeech(Person& pilot, DialogEvent& dialogEvent, const CompiledDialogEventHandler& handler,
                       float extraDelay, const DialogRequestArguments& arguments);
    void RemoveRequestsFromPilot(Person& pilot);
    void RemoveRequestsFromPilotWhereNotDeathMessage(Person& pilot);
    void LetRequestOutliveSpeaker(Person& pilot);  // sets PlayWhenSourceNull on the pending request, if any
    void ClearRequests();
    Ref<Person> GetSpeakingPerson() const;  // whose line is on show
};
