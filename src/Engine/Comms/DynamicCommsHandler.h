#pragma once

#include "Engine/Comms/CommsModel.h"

class DynamicCommsInitialStage;

// Answers a hail for whichever pilot of an AI faction is called: the faction's AI lends it, with the pilot set.
class DynamicCommsHandler : public ICommsHandler, public std::enable_shared_from_this<DynamicCommsHandler> {
public:
    DynamicCommsHandler();

    std::shared_ptr<ICommsStage> GetStage() override;  // the greeting
    void Hide() override {}
    void Show() override {}
    Ref<Faction> GetOwnerFaction() const override { return ownerFaction; }
    void SetOwnerFaction(Ref<Faction> value) { ownerFaction = value; }
    Ref<Person> GetOwnerPilot() const override { return ownerPilot; }
    void SetOwnerPilot(Ref<Person> value) { ownerPilot = value; }
    bool IsEnabled() const override { return isEnabled; }
    void SetEnabled(bool value) override { isEnabled = value; }

private:
    bool isEnabled = true;
    std::shared_ptr<DynamicCommsInitialStage> initialStage;
    Ref<Faction> ownerFaction;
    Ref<Person> ownerPilot;
};
