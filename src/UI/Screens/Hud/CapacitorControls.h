#pragma once

#include "Platform/Scene/Component.h"

class Button;
class HudScreen;
class Slider;
class Unit;

// Shows the capacitor's part of the HUD once the charge drops, and hides it when it has been full for a while.
class CapacitorControlUI : public Component {
    COMPONENT(CapacitorControlUI, Component)

public:
    std::vector<Ref<SceneObject>> HideableObjects;

protected:
    void OnCreated() override { lastCapacitorValue = GetCharge(); }
    void OnEnabled() override { lastCapacitorValue = GetCharge(); }
    void OnUpdate() override;

private:
    static float GetCharge();  // 1 without a capacitor
    void ShowObjects(bool shown);

    bool expire = false;
    float expiryTime = 0;  // game time
    float lastCapacitorValue = 1;
    bool visible = false;
};

// The HUD's capacitor bar.
class CapacitorSliderUI : public Component {
    COMPONENT(CapacitorSliderUI, Component)

public:
    float AutoHideChargeThreshold = 0.9f;
    Ref<HudScreen> Hud;
    Ref<Slider> slider;
    bool AutoHide = false;

    bool ShouldShowCapacitor(const Unit& unit) const;

protected:
    void OnUpdate() override;
};

// Cloaks and decloaks the player's ship.
class CloakButtonUI : public Component {
    COMPONENT(CloakButtonUI, Component)

public:
    float CheckEnabledFrequency = 0.2f;  // game seconds

    bool GetShouldBeEnabled() const;
    void Cloak();

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    void RefreshInteractable();

    Ref<Button> button;
    Ref<HudScreen> hud;
    float nextCheck = 0;  // game time
};
