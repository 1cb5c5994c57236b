#include "Engine/Fleets/AIGroupMinMoveSpeedCalculator.h"

float AIGroupMinMoveSpeedCalculator::Calculate(const Fleet& fleet) {
    std::optional<float> slowest;
    for (const Ref<Unit>& unit : fleet.GetUnits()) {
        const Ref<UnitEngineComponent> drive = unit->GetComponents()->EngineComponent;
        const float speed = unit->IsMobile() && drive ? drive->GetCurrentMaxSpeedConsideringDamage(*unit) : 0;
        slowest = std::min(slowest.value_or(speed), speed);
    }
    return slowest.value_or(0);
}
