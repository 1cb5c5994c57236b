#pragma once

#include "Platform/Scene/Component.h"

class GasCloudClass;
class Unit;

// A cloud that hides the units inside it from scanners.
class UnitGasCloud : public Component {
    COMPONENT(UnitGasCloud, Component)

public:
    Ref<GasCloudClass> gasCloudClass;

    void Init();
    // The unit beside it, found as it is made. Whenever it changes, the look for the cloud at a position is told.
    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value);
    void ApplyRadius();  // sizes the trigger to the unit
    float GetDetectionRangeMultiplier() const;

protected:
    void OnCreated() override { Init(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Unit> unit;
};
