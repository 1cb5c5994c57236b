/*
 * Supplies replies and groups for conversations put together at run time. An event reply hands
 * itself and the controller to a stored callback, while a target-group reply changes the
 * controller's group filter and has the list rebuilt. A reply joins a group by holding a shared
 * pointer to it; the group keeps no list of its members.
 */
#pragma once

#include <functional>

#include "Engine/Comms/CommsModel.h"

// Replies and groups built in code.

class CommsStageOptionGroup : public ICommsStageOptionGroup {
public:
    explicit CommsStageOptionGroup(std::string displayText = {}) : DisplayText(std::move(displayText)) {}
    std::string GetDisplayText() const override { return DisplayText; }

    std::string DisplayText;
};

// A reply whose choice calls back. Being picked is not counted.
class CommsStageEventOption : public ICommsStageOption {
public:
    using SelectedHandler = std::function<void(CommsStageEventOption& option, ICommsController& commsController)>;

    CommsStageEventOption(std::string text, SelectedHandler selected)
        : OptionText(std::move(text)), Selected(std::move(selected)) {}

    std::string GetOptionText() const override { return OptionText; }
    int GetNumberTimesSelected() const override { return numberTimesSelected; }
    void SetNumberTimesSelected(int value) override { numberTimesSelected = value; }
    void Select(ICommsController& commsController) override {
        // Calling an empty std::function would throw, so a reply built without a callback does
        // nothing when picked.
        if (Selected) Selected(*this, commsController);
    }
    std::shared_ptr<ICommsStageOptionGroup> GetOptionGroup() const override { return optionGroup; }
    void SetOptionGroup(std::shared_ptr<ICommsStageOptionGroup> group) override { optionGroup = std::move(group); }

    std::string OptionText;
    SelectedHandler Selected;

private:
    int numberTimesSelected = 0;
    std::shared_ptr<ICommsStageOptionGroup> optionGroup;
};

// The entry that stands for a group in the list: it opens the group, or with none leaves it.
class CommsStageOptionTargetGroup : public ICommsStageOption {
public:
    CommsStageOptionTargetGroup(std::string text, std::shared_ptr<ICommsStageOptionGroup> target)
        : OptionText(std::move(text)), TargetOptionGroup(std::move(target)) {}

    std::string GetOptionText() const override { return OptionText; }
    int GetNumberTimesSelected() const override { return numberTimesSelected; }
    void SetNumberTimesSelected(int value) override { numberTimesSelected = value; }
    void Select(ICommsController& commsController) override {
        // The filter has to be set before the refresh, or the list would be rebuilt for the old
        // group. A null target clears the filter.
        commsController.SetOptionGroupFilter(TargetOptionGroup);
        commsController.RefreshStageOptions();
    }
    // This entry reports no group and ignores attempts to set one, so it cannot itself be placed
    // inside a group.
    std::shared_ptr<ICommsStageOptionGroup> GetOptionGroup() const override { return {}; }
    void SetOptionGroup(std::shared_ptr<ICommsStageOptionGroup>) override {}

    std::string OptionText;
    std::shared_ptr<ICommsStageOptionGroup> TargetOptionGroup;

private:
    // Select leaves this alone; it changes only through the setter.
    int numberTimesSelected = 0;
};
