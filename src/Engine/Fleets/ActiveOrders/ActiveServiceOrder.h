#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"

// What repairing and rearming share: dock the whole fleet at a location, then try to buy every few seconds until
// nothing more is needed.
class ActiveServiceOrder : public ActiveFleetOrder {
    COMPONENT(ActiveServiceOrder, ActiveFleetOrder)

public:
    static bool HasGoodRelationsWithLocation(Unit& unit, Faction& localFaction);
    bool RequestUndock(NpcPilot&) const override { return stage != Stage::InService; }
    // Docked at the location, and the last attempt found something it could not pay for.
    bool IsWaitingForCredits() const { return stage == Stage::InService && hasInsufficientCredits; }

protected:
    enum class Stage { None, MoveToLocation, InService };

    virtual bool IsLocationValid(Ref<Unit> unit) const = 0;
    virtual void AttemptService() = 0;
    virtual void OnLocationNullOrInvalid();
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;

    Ref<Unit> GetLocation() const { return location; }
    void SetLocation(Ref<Unit> value);
    Stage GetStage() const { return stage; }
    void SetStage(Stage value);
    std::string GetServiceText(std::string_view inProgress) const;

    bool hasInsufficientCredits = false;

private:
    Ref<Unit> location;
    Stage stage = Stage::None;
    float nextAttemptTime = 0;
};
