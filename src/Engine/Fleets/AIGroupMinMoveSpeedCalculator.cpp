/*
 * Finds the speed of a fleet's slowest unit, after damage; a single immobile or engineless unit
 * brings the result down to 0.
 */
#include "Engine/Fleets/AIGroupMinMoveSpeedCalculator.h"

#include "Engine/Fleets/Fleet.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

float AIGroupMinMoveSpeedCalculator::Calculate(const Fleet& fleet) {
    std::optional<float> slowest;
    for (const Ref<Unit>& unit : fleet.GetUnits()) {
        const Ref<UnitEngineComponent> drive = unit->GetComponents()->EngineComponent;
        const float speed = unit->IsMobile() && drive ? drive->GetCurrentMaxSpeedConsideringDamage(*unit) : 0;
        // The first unit sets the starting minimum; an empty fleet leaves it unset and yields 0.
        slowest = std::min(slowest.value_or(speed), speed);
    }
    return slowest.value_or(0);
}
