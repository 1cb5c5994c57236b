#pragma once

#include "Engine/Comms/CommsModel.h"

class DynamicCommsHandler;

// What an NPC says in generated comms.
class DynamicCommsMessage : public ICommsMessage {
public:
    explicit DynamicCommsMessage(std::string text = {}) : MessageText(std::move(text)) {}
    std::string GetMessageText() const override { return MessageText; }
    void Confirm() override {}

    std::string MessageText;
};

// A generated reply; each kind overrides Select.
class DynamicCommsStageOption : public ICommsStageOption {
public:
    explicit DynamicCommsStageOption(std::string text = {}) : OptionText(std::move(text)) {}
    std::string GetOptionText() const override { return OptionText; }
    int GetNumberTimesSelected() const override { return numberTimesSelected; }
    void SetNumberTimesSelected(int value) override { numberTimesSelected = value; }
    void Select(ICommsController&) override {}
    std::shared_ptr<ICommsStageOptionGroup> GetOptionGroup() const override { return optionGroup; }
    void SetOptionGroup(std::shared_ptr<ICommsStageOptionGroup> group) override { optionGroup = std::move(group); }

    std::string OptionText;

private:
    int numberTimesSelected = 0;
    std::shared_ptr<ICommsStageOptionGroup> optionGroup;
};

// "Nevermind" at the greeting: ends the conversation.
class DismissStageOption : public DynamicCommsStageOption {
public:
    DismissStageOption();
    void Select(ICommsController& commsController) override;
};

// A generated stage. Stages are rebuilt on every showing, so their replies reflect the moment; the replies of the
// stage shown last are the valid ones.
class DynamicCommsStage : public ICommsStage, public std::enable_shared_from_this<DynamicCommsStage> {
public:
    std::shared_ptr<ICommsMessage> GetMessage() const override { return message; }
    void SetMessage(std::shared_ptr<ICommsMessage> value) { message = std::move(value); }
    std::shared_ptr<ICommsHandler> GetHandler() const override;
    void SetHandler(const std::shared_ptr<DynamicCommsHandler>& handler) { commsHandler = handler; }
    std::vector<std::shared_ptr<ICommsStageOption>> GetOptions() override { return options; }
    void SetVisible(bool) override {}
    void Show(ICommsController&) override {}
    void Finish(ICommsController& commsController) override { commsController.Dismiss(); }

    // "Nevermind" on a confirm stage: back to the greeting.
    void AddNevermindOption();
    void AddOption(std::shared_ptr<ICommsStageOption> option) { options.push_back(std::move(option)); }
    void ClearOptions() { options.clear(); }

private:
    std::vector<std::shared_ptr<ICommsStageOption>> options;
    std::weak_ptr<DynamicCommsHandler> commsHandler;  // the handler owns the greeting
    std::shared_ptr<ICommsMessage> message;
};

// The greeting, with the replies that suit the pilot and the moment.
class DynamicCommsInitialStage : public DynamicCommsStage {
public:
    void Show(ICommsController& commsController) override;
};
