#pragma once

#include "Platform/Scene/Component.h"

class DialogBase;
class DialogMessage;
class DialogOption;
class ICommsController;
class ICommsStage;

// One page of an authored conversation: the first active message below it and the active options below it.
class DialogStage : public Component {
    COMPONENT(DialogStage, Component)

public:
    bool ChangeDialogEntry = false;  // showing it makes NewDialogEntry the dialog's entry
    Ref<DialogStage> NewDialogEntry;
    Ref<DialogStage> NextDialogStage;  // after the message is confirmed; none ends the conversation
    int NumTimesShown = 0;
    int UniqueId = -1;
    Event<DialogStage&> FinishedShowing;

    void Init();
    std::shared_ptr<ICommsStage> GetCommsStage();  // a handle for the comms screen
    Ref<DialogBase> GetDialog() const { return dialog; }
    Ref<DialogMessage> GetMessage() const;
    std::vector<Ref<DialogOption>> GetOptions() const;
    void SetVisible(bool visible);
    void Show(ICommsController& commsController);
    void Finish(ICommsController& commsController);

protected:
    void OnCreated() override { Init(); }

private:
    Ref<DialogBase> dialog;
};
