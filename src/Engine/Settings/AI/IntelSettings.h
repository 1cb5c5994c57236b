#pragma once

#include "Platform/Scene/Component.h"

// How long sighted targets persist and how often units scan (seconds; range in scene units).
class IntelSettings : public Component {
    COMPONENT(IntelSettings, Component)

public:
    float NonStaticTargetPersistTime = 20;
    float NonStaticMaxTimeBeforeDisposal = 600;
    float NonStaticTargetPersistTimeWhenPlayerPilotting = 5;
    float NonStaticTargetPersistTimeActiveSector = 5;
    float UnitScanWhenActiveFrequency = 2;
    float UnitScanWhenInactiveFrequency = 5;
    float MaxScanRange = 2000;
};
