#pragma once

#include "Platform/Scene/Component.h"

class CargoBayComponent;

// How full a hold is.
class CargoUsageSlider : public Component {
    COMPONENT(CargoUsageSlider, Component)

public:
    void RefreshFromCargoBayComponent(Ref<CargoBayComponent> cargoBay);
};
