/*
 * Declares four independent looping effects. They are tuned through public fields, which are read
 * on every update, so changes take effect at once.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Components that rock, pulse or blink something without end.

class SineRotator : public Component {
    COMPONENT(SineRotator, Component)

public:
    Ref<SceneObject> Target;
    Vector3 MinRotation{0, -10, 0};
    Vector3 MaxRotation{0, 10, 0};
    float Speed = 0.5f;
    bool UseRealTime = true;

    // Clears the target's local rotation, but the next update sets it again, so this lasts only
    // while the component is not updating.
    void Reset();

protected:
    void OnUpdate() override;
};

class SineTargetScaler : public Component {
    COMPONENT(SineTargetScaler, Component)

public:
    Vector2 MinScaleMultiplier{1, 1};
    Vector2 MaxScaleMultiplier{1.5f, 1.5f};
    float TimeMultiplier = 2;
    bool UseRealTime = false;

    Ref<SceneObject> GetGraphic() const { return targetTransform; }
    void SetGraphic(Ref<SceneObject> value);  // its present scale becomes the one to pulse from

protected:
    void OnUpdate() override;

private:
    Ref<SceneObject> targetTransform;
    // Empty until a target's scale has been read; the pulse multiplies this and never the current
    // scale.
    std::optional<Vector3> defaultScale;
};

class AnimToggleGameObject : public Component {
    COMPONENT(AnimToggleGameObject, Component)

public:
    std::vector<Ref<SceneObject>> TargetGameObjects;
    float Speed = 8;
    // Compared with a sine between -1 and 1: at -0.5 the targets show for two thirds of each
    // cycle, which at speed 8 lasts about 0.79 seconds.
    float VisibleThreshold = -0.5f;
    bool SetActiveOnDisable = true;

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void SetTargetsActive(bool active);
};

class TweenLightColor : public Component {
    COMPONENT(TweenLightColor, Component)

public:
    Colour Color1 = Colour::White;
    Colour Color2 = Colour::Black;

protected:
    void OnUpdate() override;
};
