#pragma once

#include "Common/Units/UnitType.h"
#include "Platform/Scene/Component.h"

// Which unit types a tractor beam holds and its distances.
class TractorBeamSettings : public Component {
    COMPONENT(TractorBeamSettings, Component)

public:
    UnitType TractorableUnitTypes = UnitType::Ship | UnitType::Cargo;
    float TractorBeamRetractSpeed = 5;
    float TractorBreakDistance = 125;
    float TractorMaxForceApplyDist = 100;
    float TractorMinForceApplyDist = 50;
};
