#pragma once

#include "Platform/Scene/Component.h"

class Graphic;
class Unit;

// Marks a unit that lies on one of the player's paths, or whose pilot has a bounty. Any icon may be left out.
class UnitPathIconsDisplay : public Component {
    COMPONENT(UnitPathIconsDisplay, Component)

public:
    Ref<Graphic> MissionPathIcon, CustomPathIcon;
    Ref<SceneObject> BountyIcon;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value);

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    Ref<Unit> unit;
};
