#pragma once

#include "Platform/Scene/Component.h"

class ActiveProjectileTurret;
class ActiveTurret;
class Button;
class HudScreen;
class Label;
class Slider;
class Unit;

// The HUD's single-turret panel: one of the ship's turrets at a time, with its name, ammunition, charge and health.
// Its own buttons cycle to the next turret, switch the ammunition and fire the selected turret at the HUD's target.
class TurretUI : public Component {
    COMPONENT(TurretUI, Component)

public:
    static constexpr float timeBetweenAutoLoadTurret = 1.2f;  // game seconds
    static constexpr float BayNameDisplayDuration = 3;        // game seconds

    Ref<Label> BayNameLabel;
    Ref<HudScreen> Hud;
    Ref<Button> SwitchAmmoButton;  // may be none
    Ref<Slider> TurretEnergySlider;
    Ref<Slider> TurretHealthSlider;
    Ref<Label> TurretLabel;

    Ref<ActiveTurret> GetCurrentTurret() const { return currentActiveTurret; }
    void SetCurrentTurret(Ref<ActiveTurret> value);

    void ToggleTurret();  // selects the next turret of the player's ship, wrapping round
    void UpdateLabels();
    void SwitchAmmo();
    void FireTurret();
    void TryFireSelectedTurret();
    void Refresh();

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    Ref<Unit> GetPlayerUnit() const;
    void RefreshAmmoButton();
    void AutoLoadTurrets(Unit& unit);
    void RefreshSliders();

    std::vector<Ref<ActiveTurret>> cache;
    float bayNameExpiryTime = 0;
    Ref<ActiveProjectileTurret> currentProjectileTurret;
    Ref<ActiveTurret> currentActiveTurret;
    float lastTurretConditionValue = -1;
    float nextAutoLoadTurret = 0;
};
