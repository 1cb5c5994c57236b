#pragma once

#include "Platform/Scene/Component.h"

// Moves its object straight to a place in the world, or to another object.
class MoveGameObject : public Component {
    COMPONENT(MoveGameObject, Component)

public:
    Ref<SceneObject> TargetObject;
    Vector3 TargetPosition;
    float MoveSpeed = 10;
    bool UseRealTime = false;
    bool DisableOnReachTarget = false;
    bool SnapOnDisable = true;

    void SnapToTarget() { GetObject().SetPosition(TargetPosition); }

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void RefreshTargetPosition();
};
