// Authored conversations, and the handles through which the comms screen holds them.

#include "Common/BinaryStream.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsModel.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Comms/DialogOption.h"
#include "Engine/Comms/DialogStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Format.h"

namespace {

// Lets conversations authored as scene components be played through the generic comms interfaces.
// Small wrappers forward each call to the dialog, stage, message or option they hold, and fall
// back to empty text, zero, null or no action when it is missing. A conversation starts at the
// dialog's entry stage; finishing a stage or selecting an option then hands the next stage, or
// null, to the controller. Wrappers are created afresh on request, so anything that must last,
// such as counters and the current entry, is kept in the components.
class AuthoredMessage : public ICommsMessage {
public:
    explicit AuthoredMessage(Ref<DialogMessage> message) : message(message) {}
    std::string GetMessageText() const override { return message ? message->Text : ""; }
    void Confirm() override {
        if (message) message->Confirm();
    }

private:
    Ref<DialogMessage> message;
};

// The selection count is written through to the component and outlives this wrapper. The group is
// held here alone, so it is gone when AuthoredStage::GetOptions builds the next set.
class AuthoredOption : public ICommsStageOption {
public:
    explicit AuthoredOption(Ref<DialogOption> option) : option(option) {}
    std::string GetOptionText() const override { return option ? option->GetOptionText() : ""; }
    int GetNumberTimesSelected() const override { return option ? option->TimesEntered : 0; }
    void SetNumberTimesSelected(int value) override {
        if (option) option->TimesEntered = value;
    }
    void Select(ICommsController& commsController) override {
        if (option) option->Select(commsController);
    }
    std::shared_ptr<ICommsStageOptionGroup> GetOptionGroup() const override { return group; }
    void SetOptionGroup(std::shared_ptr<ICommsStageOptionGroup> value) override { group = std::move(value); }

private:
    Ref<DialogOption> option;
    std::shared_ptr<ICommsStageOptionGroup> group;  // authored options have none
};

class AuthoredHandler : public ICommsHandler {
public:
    explicit AuthoredHandler(Ref<DialogBase> dialog) : dialog(dialog) {}
    std::shared_ptr<ICommsStage> GetStage() override {
        // The entry is read on each call, because DialogStage::Show may have moved it; the next
        // request then starts from the new stage. Null means there is no dialog or no entry to
        // open.
        return dialog && dialog->EntryDialogStage ? dialog->EntryDialogStage->GetCommsStage() : nullptr;
    }
    void Hide() override {
        if (dialog) dialog->Hide();
    }
    void Show() override {
        if (dialog) dialog->Show();
    }
    Ref<Faction> GetOwnerFaction() const override { return dialog ? dialog->GetOwnerFaction() : Ref<Faction>{}; }
    Ref<Person> GetOwnerPilot() const override { return dialog ? dialog->Owner : Ref<Person>{}; }
    bool IsEnabled() const override { return dialog && dialog->AllowDialogToShow; }
    void SetEnabled(bool value) override {
        if (dialog) dialog->AllowDialogToShow = value;
    }
    // Two wrappers of one dialog are different objects, so the component's address is what tells
    // whether they stand for the same conversation.
    const void* GetIdentity() const override { return dialog.Get(); }

private:
    Ref<DialogBase> dialog;
};

class AuthoredStage : public ICommsStage {
public:
    explicit AuthoredStage(Ref<DialogStage> stage) : stage(stage) {}
    std::shared_ptr<ICommsMessage> GetMessage() const override {
        const Ref<DialogMessage> message = stage ? stage->GetMessage() : Ref<DialogMessage>{};
        // A stage without a message yields null rather than a wrapper with empty text, so callers
        // can tell the two apart.
        return message ? std::make_shared<AuthoredMessage>(message) : nullptr;
    }
    std::shared_ptr<ICommsHandler> GetHandler() const override {
        return stage && stage->GetDialog() ? stage->GetDialog()->GetCommsHandler() : nullptr;
    }
    std::vector<std::shared_ptr<ICommsStageOption>> GetOptions() override {
        std::vector<std::shared_ptr<ICommsStageOption>> options;
        if (stage)
            for (const Ref<DialogOption>& option : stage->GetOptions())
                options.push_back(std::make_shared<AuthoredOption>(option));
        return options;
    }
    void SetVisible(bool visible) override {
        if (stage) stage->SetVisible(visible);
    }
    void Show(ICommsController& commsController) override {
        if (stage) stage->Show(commsController);
    }
    void Finish(ICommsController& commsController) override {
        if (stage) stage->Finish(commsController);
    }
    // As with handlers, the component identifies the stage, since GetCommsStage returns a new
    // wrapper each time.
    const void* GetIdentity() const override { return stage.Get(); }
    std::string GetDebugName() const override { return stage ? stage->GetObject().GetName() : "missing stage"; }

private:
    Ref<DialogStage> stage;
};

}  // namespace

DESCRIBE(DialogBase) {
    schema.Fields(FIELD(AllowDialogToShow), FIELD(EntryDialogStage), FIELD(Owner), FIELD(UniqueId));
}
DESCRIBE(DialogStage) {
    schema.Fields(FIELD(ChangeDialogEntry), FIELD(NewDialogEntry), FIELD(NextDialogStage), FIELD(NumTimesShown),
                  FIELD(UniqueId), FIELD(dialog));
}
DESCRIBE(DialogMessage) { schema.Fields(FIELD(UniqueId), FIELD(Text), FIELD(TimesConfirmed)); }
// The owning stage is not among these fields; OnCreated finds it from the hierarchy instead.
DESCRIBE(DialogOption) {
    schema.Fields(FIELD(CreditsCost), FIELD(TargetDialogStage), FIELD(Text), FIELD(TimesEntered), FIELD(UniqueId));
}

void DialogBase::Init() {}

std::shared_ptr<ICommsHandler> DialogBase::GetCommsHandler() { return std::make_shared<AuthoredHandler>(this); }

Ref<Faction> DialogBase::GetOwnerFaction() const { return Owner ? Owner->GetFaction() : Ref<Faction>{}; }

Ref<Unit> DialogBase::GetOwnerUnit() const { return Owner ? Owner->GetCurrentUnit() : Ref<Unit>{}; }

// SetVisible(false) deactivates a stage's object, so hidden stages turn up here only when
// includeInactive is true.
std::vector<Ref<DialogStage>> DialogBase::FindStages(bool includeInactive) const {
    return GetObject().GetComponentsInChildren<DialogStage>(includeInactive ? Inactive::Include : Inactive::Skip);
}

// Can be called repeatedly: the parent search runs only while dialog is unset, so a value already
// present is kept.
void DialogStage::Init() {
    if (!dialog) dialog = GetObject().GetComponentInParent<DialogBase>();
}

std::shared_ptr<ICommsStage> DialogStage::GetCommsStage() { return std::make_shared<AuthoredStage>(this); }

Ref<DialogMessage> DialogStage::GetMessage() const { return GetObject().GetComponentInChildren<DialogMessage>(); }

std::vector<Ref<DialogOption>> DialogStage::GetOptions() const {
    return GetObject().GetComponentsInChildren<DialogOption>();
}

void DialogStage::SetVisible(bool visible) {
    GetObject().SetActive(visible);
    // Repeats the lookup for a stage whose dialog is still unset by the time it is shown.
    if (visible) Init();
}

// Counts the showing and, if so configured, redirects the dialog's entry. The redirect happens on
// showing, not on finishing, so it holds even if the player leaves at this stage.
void DialogStage::Show(ICommsController&) {
    ++NumTimesShown;
    // With ChangeDialogEntry set and no NewDialogEntry, the entry becomes null and
    // AuthoredHandler::GetStage then returns null.
    if (ChangeDialogEntry && dialog) dialog->EntryDialogStage = NewDialogEntry;
}

void DialogStage::Finish(ICommsController& commsController) {
    // Listeners run before the stage changes, and NextDialogStage is read after them, so a
    // listener can still choose where the conversation goes.
    FinishedShowing(*this);
    commsController.ChangeStage(NextDialogStage ? NextDialogStage->GetCommsStage() : nullptr);
}

// The counter is the whole record, one 32-bit integer. ReadBinary must read exactly what is
// written here, or whatever follows in the stream is misread.
void DialogMessage::WriteBinary(BinaryWriter& writer, EngineKVO&) const { writer.WriteInt32(TimesConfirmed); }
void DialogMessage::ReadBinary(BinaryReader& reader, EngineKVO&) { TimesConfirmed = reader.ReadInt32(); }

void DialogOption::OnCreated() { dialogStage = GetObject().GetComponentInParent<DialogStage>(); }

Ref<DialogBase> DialogOption::GetDialog() const { return dialogStage ? dialogStage->GetDialog() : Ref<DialogBase>{}; }

// The price is added from 1 credit upwards, the same limit at which Select starts to charge. A
// cost of 0 or below shows the plain text.
std::string DialogOption::GetOptionText() const {
    return CreditsCost < 1 ? Text
                           : Format("{0} [Pay {1} Credits]", Text, TextFormattingHelper::FormatCredits(CreditsCost));
}

// Checks the price first, then counts, runs the option's actions, charges and moves on. A refused
// option therefore changes nothing: no count, no action, no payment, and the same stage stays
// open.
void DialogOption::Select(ICommsController& commsController) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> player = engine ? engine->GetLocalFaction() : Ref<Faction>{};
    // Having exactly the price is enough: with a cost of 500, 500 credits pass and 499 do not.
    // Without a player faction a priced option is refused, while a free one still works.
    if (CreditsCost > 0 && (!player || player->GetCredits() < CreditsCost)) {
        if (const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get())
            alerts->ShowWarning("Insufficient credits", {});
        return;
    }
    ++TimesEntered;
    // Runs before the charge, so a receiver that looks at the player's credits sees the balance
    // before payment.
    GetObject().BroadcastAction("Execute");
    // The engine needs no null check here: a positive cost got past the test above only with a
    // player faction, which comes from the engine.
    if (CreditsCost > 0) engine->AddCreditsToPlayerFactionWithMsg(-CreditsCost, FactionTransactionType::Unknown);
    commsController.ChangeStage(TargetDialogStage ? TargetDialogStage->GetCommsStage() : nullptr);
}

// Same rule as for messages: one integer, read back by ReadBinary in the same form.
void DialogOption::WriteBinary(BinaryWriter& writer, EngineKVO&) const { writer.WriteInt32(TimesEntered); }
void DialogOption::ReadBinary(BinaryReader& reader, EngineKVO&) { TimesEntered = reader.ReadInt32(); }
