#pragma once

#include "UI/Controls/Units/UnitConditionControllerUI.h"

class Canvas;
class UnitClass;

// The player's shields and hull, which may hide while nothing is damaged.
class HudShieldAndHullUI : public UnitConditionControllerUI {
    COMPONENT(HudShieldAndHullUI, UnitConditionControllerUI)

public:
    Ref<SceneObject> ShieldsRoot, HullRoot;

    void Tick() override;
    bool ShouldShowShieldAndHull() const;
    virtual void SetEnabled(bool enabled);
};

// The same as a ring out in the scene, lying flat around the player's ship.
class WorldSpaceShieldAndHullUI : public HudShieldAndHullUI {
    COMPONENT(WorldSpaceShieldAndHullUI, HudShieldAndHullUI)

public:
    float ManualScale = 0;
    float UnitShieldRingRadiusMultiplier = 1;
    Ref<SceneObject> WorldRoot;
    Ref<SceneObject> Canvas;

    void Tick() override;
    void SetEnabled(bool enabled) override;
    float GetScale(const UnitClass& unitClass) const;

protected:
    void RepositionTargetShieldBearing() override;
};
