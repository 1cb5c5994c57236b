#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Math/Vector.h"
#include "Platform/Scene/Component.h"

class ActiveUnit;
class HudAutoScanner;
class HudScreen;
class Missile;
class TapGestureRecognizer;
class Unit;

// How well a unit suits as the target, by its distance from the camera and how nearly ahead of the camera it lies.
namespace HudUnitTargetScorer {

float GetSelectTargetScore(const Unit& unit);  // with the weights of the automatic choice
float GetSelectTargetScore(const ActiveUnit& activeUnit, float distanceScore, float bearingScore);

}  // namespace HudUnitTargetScorer

// The T key: the best target in the direction of view.
class TargetInViewSelector : public Component {
    COMPONENT(TargetInViewSelector, Component)

public:
    Ref<HudScreen> hudScreen;

    Ref<Unit> GetTargetInView() const;
    void SelectTargetInView();
};

// The bracket nearest to a tap.
class TargetInScreenSelector : public Component {
    COMPONENT(TargetInScreenSelector, Component)

public:
    Ref<HudScreen> hudScreen;
    float SelectedPixelThreshold = 90;  // farther brackets are never chosen

    Ref<Unit> GetTargetAtScreenPos(Vector2 position, Ref<Unit> curTarget) const;  // pixels from the bottom left
    static bool IsPositionInScreen(Vector3 screenPosition);

    // A tap is judged against the brackets where they stood as its finger came down, which is what the player aimed
    // at: while the ship turns a bracket slides a long way under a finger that stays still.
    void NoteBracketsAtPress();
    void ForgetBracketsAtPress() { bracketsAtPress.clear(); }

private:
    std::vector<std::pair<Ref<Unit>, Vector2>> bracketsAtPress;  // pixels from the bottom left
};

// Takes an armed hostile as the target after a scan, while the player has none.
class HudAutoPickTarget : public Component {
    COMPONENT(HudAutoPickTarget, Component)

public:
    float CooldownTime = 1;  // game seconds between two choices
    Ref<HudScreen> hudScreen;
    Ref<HudAutoScanner> AutoScanner;

    Ref<Unit> AutopickTarget(const std::vector<struct HudScannerUnit>& cache) const;
    static bool IsValidAutoPickTarget(const Unit& unit);
    static bool IsProjectileValidAutoTarget(const Missile& missile);

protected:
    void OnCreated() override;

private:
    void OnScanComplete();

    float lastAutoPickTargetTime = 0;
};

// Taps and clicks on the empty view behind the HUD's controls: they target, or steer.
class HudTapInputController : public Component {
    COMPONENT(HudTapInputController, Component)

public:
    Ref<HudScreen> Hud;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void OnTapStateUpdated();

    std::unique_ptr<TapGestureRecognizer> tapGesture;
    bool wasPressed = false;
};
