#pragma once

#include "Platform/Scene/Component.h"

// How readily a hold spills its cargo when the hull is hit.
class CargoLeakageSettings : public Component {
    COMPONENT(CargoLeakageSettings, Component)

public:
    float ProbabilityFromDamageFactor = 0.1f;
    float DamageProbabilityReferenceValue = 100;  // the hull damage that counts as a heavy hit
    float ProbabilityFromCargoBayUsageFactor = 0.1f;
    int MinCargoTypesLeaked = 1;
    int MaxCargoTypesLeaked = 3;
    float CargoVolumePower = 2;
    float NumCargoTypesLeakedPower = 4;
    float MaxPercentageLeaked = 0.4f;  // of a stack, 0..1
};
