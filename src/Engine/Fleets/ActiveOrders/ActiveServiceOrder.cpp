#include "Engine/Fleets/ActiveOrders/ActiveServiceOrder.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"

DESCRIBE(ActiveServiceOrder) {}

bool ActiveServiceOrder::HasGoodRelationsWithLocation(Unit& unit, Faction& localFaction) {
    constexpr float MinOpinionForService = -0.2f;
    if (unit.GetFaction() == localFaction) return true;
    return !unit.IsHostileToOrAlwaysHostileToTwoWay(localFaction) &&
           unit.GetFaction()->GetOpinion(localFaction) > MinOpinionForService;
}

void ActiveServiceOrder::SetLocation(Ref<Unit> value) {
    if (value == location) return;
    location = value;
    if (location) ResetTimeoutTime();
    ResetTargetPosition();
}

void ActiveServiceOrder::SetStage(Stage value) {
    if (value == stage) return;
    stage = value;
    hasInsufficientCredits = false;
    if (stage == Stage::MoveToLocation)
        SetIsIdle(false);
    else
        OnIdle();
}

void ActiveServiceOrder::OnLocationNullOrInvalid() {
    SetLocation({});
    SetStage(Stage::None);
}

void ActiveServiceOrder::resetTargetPosition() {
    if (IsLocationValid(location)) fleet->SetTargetToDock(this, location);
}

void ActiveServiceOrder::tick(float) {
    constexpr float AttemptInterval = 3;  // seconds
    if (!IsLocationValid(location)) return OnLocationNullOrInvalid();
    if (stage == Stage::None) return SetStage(Stage::MoveToLocation);
    if (!fleet->AllUnitsAtDock(location)) return;
    if (stage == Stage::MoveToLocation) return SetStage(Stage::InService);
    if (Time::Now() <= nextAttemptTime) return;
    nextAttemptTime = Time::Now() + AttemptInterval;
    AttemptService();
    // A fleet that waits at the dock for money it lacks is making no progress, whatever woke the order since it
    // docked (a fight nearby does): the idle time-out runs on from when it first became idle. Marking it idle anew
    // would restart the clock at every fight, and a fleet at a dock under attack would wait there for good.
    if (fleet && hasInsufficientCredits) ResumeIdle();
}

std::string ActiveServiceOrder::GetServiceText(std::string_view inProgress) const {
    return std::string(hasInsufficientCredits ? "Insufficient credits" : inProgress);
}
