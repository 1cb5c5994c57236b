#pragma once

#include "Platform/Scene/Component.h"

class AvatarRendererWrapper;
class Button;
class Label;

// While a pilot flies the player's own ship on its orders, says who flies it and what the orders are, and offers a new
// order or taking the controls back.
class HudAutoPilotController : public Component {
    COMPONENT(HudAutoPilotController, Component)

public:
    Ref<SceneObject> AutoPilotEnabledRoot;
    Ref<Button> CancelAutoPilotButton, SetOrderButton;
    Ref<Label> CurrentOrderText, AutoPilotText;
    Ref<AvatarRendererWrapper> PilotPortrait;  // the pilot's face; may be none
    Ref<SceneObject> NoPilotIcon;              // shown in its place when the seat has nobody; may be none

    static bool ShouldShowAutoPilot();
    void Refresh();
    static std::string GetCurrentOrderText();
    static std::string GetAutopilotName();  // empty without a pilot
    static std::string GetAutopilotText();
    void SetOrderButtonClick();
    void CancelAutoPilot();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    float lastRefreshTime = 0;  // real time
};

class FlickerPanelsAlpha;

// Badly hurt, the ship's displays may fail for a few seconds.
class HudFlickerEffect : public Component {
    COMPONENT(HudFlickerEffect, Component)

public:
    Ref<FlickerPanelsAlpha> FlickerController;
    float HudFlickerEffectThreshold = 0.15f;  // normalised hull below which a hit may start it
    float HudFlickerProbabilityOnDamage = 0.4f;
    float MaxTime = 5, MinTime = 3;  // game seconds
    float MinTimeBeforeRepeat = 20;  // from one start to the next

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    static float CurrentCondition();  // the lowest float without a player unit
    void Stop();

    float lastKnownCondition = std::numeric_limits<float>::lowest();
    float deactivateTime = 0;
    float lastStartTime = std::numeric_limits<float>::lowest();
};
