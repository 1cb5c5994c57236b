#pragma once

#include "Platform/Scene/Component.h"

// Keeps a widget of a set size, such as a scratch card, whole within its parent: where the parent has less room than
// the widget needs, the widget and everything on it are drawn smaller, in proportion. It never grows.
class ShrinkToParent : public Component {
    COMPONENT(ShrinkToParent, Component)

public:
    float Room = 0;  // canvas units kept free on every side, as for a widget that sways

protected:
    void OnLateUpdate() override;

private:
    float shrink = 1;
};
