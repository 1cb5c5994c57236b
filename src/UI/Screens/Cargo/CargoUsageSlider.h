#pragma once

#include "Platform/Scene/Component.h"

class CargoBayComponent;
class Label;
class Slider;
class Unit;

// How full a hold is: a bar and "load / capacity".
class CargoUsageSlider : public Component {
    COMPONENT(CargoUsageSlider, Component)

public:
    Ref<::Slider> Slider;
    Ref<::Label> Label;  // may be none

    void RefreshFromCargoBayComponent(Ref<CargoBayComponent> cargoBay);
    void Refresh(float usage, float capacity);  // draws only what changed

private:
    float oldUsage = -1;
    float oldCapacity = -1;
};

// A hold's load now and after a proposed trade, as two bars over each other.
class AdvancedCargoUsageSlider : public Component {
    COMPONENT(AdvancedCargoUsageSlider, Component)

public:
    Ref<CargoBayComponent> CargoBay;
    float ExpectedCargoUsage = 0;  // volume
    Ref<::Slider> Slider, ExpectedUsageSlider;
    Ref<::Label> Label;

    void SetUnit(Ref<Unit> unit);
    void Refresh();
    void SetUnitAndRefresh(Ref<Unit> unit) {
        SetUnit(unit);
        Refresh();
    }
};
