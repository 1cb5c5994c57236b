#pragma once

#include "Platform/Scene/Component.h"

// Sits on an inconspicuous button, and reveals hidden objects after a quick run of clicks.
class CheatButtonGameObjectActivator : public Component {
    COMPONENT(CheatButtonGameObjectActivator, Component)

public:
    std::vector<Ref<SceneObject>> TargetGameObjects;
    int RequiredClicks = 7;
    float ResetSeconds = 1;  // real time; a longer pause starts the count over
    bool FireAndDisable = true;

    void OnClick();
    void Fire();
    void ResetClicks() { clickCount = 0; }

protected:
    void OnCreated() override;

private:
    int clickCount = 0;
    float lastClickTime = 0;
};
