#pragma once

#include <array>

#include "UI/Controls/Units/DamageFlash.h"

class Image;
class Unit;

// Which clock a display animates on: the game's or the real one.
enum class TimeMode { Game = 0, Real = 1 };
ENUM_NAMES(TimeMode, Game, Real)

// One image for each shield facing: 0 is ahead, and the rest follow clockwise. Any may be left out.
using ShieldSegments = std::array<Ref<Image>, 6>;

// A unit's hull icon inside its six shield segments. Each flashes when it loses points, and a marker can show which
// facing is turned to another unit.
class UnitConditionControllerUI : public Component {
    COMPONENT(UnitConditionControllerUI, Component)

public:
    Ref<Image> HullWidget;
    ShieldSegments ShieldBarWidgets;
    Ref<SceneObject> ShieldBarBearingTransform;  // may be left out
    Colour DamageShieldFlashColor{1, 0.92156863f, 0.015686275f, 1};
    bool SetHullIconSprite = false;
    bool RevertHullIconToRenderSprite = true;  // units whose class takes no hull colour keep their own picture
    bool RefreshOnEnable = true;               // ticks itself; otherwise its owner does
    TimeMode timeMode = TimeMode::Real;

    Ref<Unit> GetLocalUnit() const { return localUnit; }
    void SetLocalUnit(Ref<Unit> unit);
    Ref<Unit> GetTargetUnit() const { return targetUnit; }
    void SetTargetUnit(Ref<Unit> unit);

    virtual void Tick();
    void RefreshShieldWidgetsActive();
    void ClearLastKnownShipData();
    void CleanupOnDisable();
    float GetTime() const { return timeMode == TimeMode::Real ? Time::Real() : Time::Now(); }

protected:
    virtual void RepositionTargetShieldBearing();
    std::optional<float> GetBearingAngle() const;  // of the facing toward the target, clockwise

    void OnCreated() override { RefreshShieldWidgetsActive(); }
    void OnUpdate() override;
    void OnDisabled() override { CleanupOnDisable(); }

private:
    // The hull or one facing.
    struct Gauge {
        std::optional<float> LastKnownPoints;
        DamageFlash Flash;

        bool Follow(float points, float now);  // true when it needs recolouring
    };

    bool IsHullColoured() const;
    void ShowHullIcon();
    void UpdateHull();
    void UpdateShields();
    void Paint(Ref<Image> image, const Gauge& gauge, const Colour& colour) const;

    Ref<Unit> localUnit;
    Ref<Unit> targetUnit;
    Gauge hull;
    std::array<Gauge, 6> facings;
    std::optional<bool> lastShieldsEnabled;
};

// The same picture taken once, with no flashes and no marker.
class UnitConditionControllerStatic : public Component {
    COMPONENT(UnitConditionControllerStatic, Component)

public:
    Ref<Image> HullWidget;
    ShieldSegments ShieldBarWidgets;

    Ref<Unit> GetLocalUnit() const { return localUnit; }
    void SetLocalUnit(Ref<Unit> unit);
    void RefreshShieldWidgetsActive();
    Colour GetHullWidgetColor() const;

private:
    Ref<Unit> localUnit;
};
