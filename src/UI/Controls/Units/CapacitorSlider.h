#pragma once

#include "Platform/Scene/Component.h"

class CapacitorComponent;
class Label;
class Slider;

// A capacitor's charge as a bar and as numbers. Its host refreshes it.
class CapacitorSlider : public Component {
    COMPONENT(CapacitorSlider, Component)

public:
    Ref<CapacitorComponent> Capacitor;
    Ref<Label> label;
    Ref<Slider> slider;

    void Refresh();
};
