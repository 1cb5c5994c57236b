#pragma once

#include "Platform/Scene/Component.h"

// A button that stops and restarts the clock.
class PauseButtonUI : public Component {
    COMPONENT(PauseButtonUI, Component)

protected:
    void OnCreated() override;

private:
    void TogglePause();
};
