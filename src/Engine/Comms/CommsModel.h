#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/Ref.h"

// The shape of a conversation: the other side says something, the player picks a reply, and it moves from stage to
// stage until it ends. Authored dialogs and the comms generated for NPC pilots both take this shape, so one screen
// shows either. Stages and options are shared: a reply may end the stage that offered it while it runs.

class Faction;
class ICommsController;
class ICommsHandler;
class ICommsStage;
class Person;
class Sector;
class Unit;
struct CargoPickerItem;
struct CargoPickerResult;

// A named group of replies, listed as one entry.
class ICommsStageOptionGroup {
public:
    virtual ~ICommsStageOptionGroup() = default;
    virtual std::string GetDisplayText() const = 0;
};

// What the other side says.
class ICommsMessage {
public:
    virtual ~ICommsMessage() = default;
    virtual std::string GetMessageText() const = 0;
    virtual void Confirm() = 0;
};

// One reply the player can pick.
class ICommsStageOption {
public:
    virtual ~ICommsStageOption() = default;
    virtual std::string GetOptionText() const = 0;
    virtual int GetNumberTimesSelected() const = 0;
    virtual void SetNumberTimesSelected(int value) = 0;
    virtual void Select(ICommsController& commsController) = 0;
    virtual std::shared_ptr<ICommsStageOptionGroup> GetOptionGroup() const = 0;
    virtual void SetOptionGroup(std::shared_ptr<ICommsStageOptionGroup> group) = 0;
};

// Whoever answers a hail.
class ICommsHandler {
public:
    virtual ~ICommsHandler() = default;
    virtual std::shared_ptr<ICommsStage>
    GetStage() = 0;  // where a conversation starts; none when there is nothing to say
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual Ref<Faction> GetOwnerFaction() const = 0;
    virtual Ref<Person> GetOwnerPilot() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    // Two handles on the same handler are the same handler.
    virtual const void* GetIdentity() const { return this; }
};

// One step of a conversation.
class ICommsStage {
public:
    virtual ~ICommsStage() = default;
    virtual std::shared_ptr<ICommsMessage> GetMessage() const = 0;
    virtual std::shared_ptr<ICommsHandler> GetHandler() const = 0;
    virtual std::vector<std::shared_ptr<ICommsStageOption>> GetOptions() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Show(ICommsController& commsController) = 0;
    virtual void Finish(ICommsController& commsController) = 0;
    virtual const void* GetIdentity() const { return this; }
    virtual std::string GetDebugName() const { return "comms stage"; }
};

// The comms screen. The interface provides it as a port once a game is running:
//
//     if (const Ref<ICommsController> comms = Port<ICommsController>::Get()) comms->ChangeStage(stage);
class ICommsController {
public:
    virtual ~ICommsController() = default;
    virtual void ChangeStage(std::shared_ptr<ICommsStage> newStage) = 0;  // none ends the conversation
    virtual void Dismiss() = 0;
    virtual std::shared_ptr<ICommsStage> GetCommsStage() const = 0;
    virtual std::shared_ptr<ICommsStageOptionGroup> GetOptionGroupFilter() const = 0;
    virtual void SetOptionGroupFilter(std::shared_ptr<ICommsStageOptionGroup> group) = 0;
    virtual std::shared_ptr<ICommsHandler> GetCommsHandler() const = 0;
    virtual int GetNumStagesShownFromCommsHandler() const = 0;
    virtual void RefreshStageOptions() = 0;
    virtual void GoToHandlerDefaultStage() = 0;

    // What a reply asks of the player on a screen of its own, over the conversation. The answer comes through the
    // callback, and a callback that moves the conversation on brings the comms screen back.
    using CargoPickedHandler = std::function<void(const std::optional<CargoPickerResult>&)>;  // none: cancelled
    using SectorPickedHandler = std::function<void(Sector&)>;
    // One kind of cargo and an amount of it. The picker closes once the callback has had the answer.
    virtual void PickCargo(std::vector<std::shared_ptr<CargoPickerItem>> items, const std::string& title,
                           CargoPickedHandler picked) = 0;
    // A sector on the universe map that shows just the shown sectors, of which only the selectable can be picked; the
    // player cannot browse away from it. Closing the map picks nothing.
    virtual void PickSector(const std::string& title, std::vector<Ref<Sector>> selectable,
                            std::vector<Ref<Sector>> shown, SectorPickedHandler picked) = 0;
    // The units whose intel the player has just bought.
    virtual void ShowBoughtIntel(const std::vector<Ref<Unit>>& units) = 0;
};

inline bool IsSameHandler(const std::shared_ptr<ICommsHandler>& a, const std::shared_ptr<ICommsHandler>& b) {
    return (a ? a->GetIdentity() : nullptr) == (b ? b->GetIdentity() : nullptr);
}

inline bool IsSameStage(const std::shared_ptr<ICommsStage>& a, const std::shared_ptr<ICommsStage>& b) {
    return (a ? a->GetIdentity() : nullptr) == (b ? b->GetIdentity() : nullptr);
}
