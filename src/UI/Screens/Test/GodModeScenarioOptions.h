#pragma once

#include "Platform/Scene/Component.h"

class Button;
class Toggle;

// The scenario's options that god mode may change while it runs.
class GodModeScenarioOptions : public Component {
    COMPONENT(GodModeScenarioOptions, Component)

public:
    Ref<Toggle> AllowStationCaptureToggle;
    Ref<Toggle> AllowAbandonShipToggle;

protected:
    void OnCreated() override;
    void OnEnabled() override;  // shows the options as they are, without applying them again
};

// What the player's faction knows: all of it, or nothing.
class GodModeIntelOptions : public Component {
    COMPONENT(GodModeIntelOptions, Component)

public:
    Ref<Button> DiscoverEverythingButton;
    Ref<Button> ClearIntelButton;

    static void DiscoverEverythingButtonClick();
    static void ClearIntelButtonClick();

protected:
    void OnCreated() override;
};
