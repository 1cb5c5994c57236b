#pragma once

#include "Platform/Scene/Component.h"

// Turns the busy indicator in steps, on real time.
class LoadingWidgetUI : public Component {
    COMPONENT(LoadingWidgetUI, Component)

public:
    Ref<SceneObject> TransformToRotate;
    float TimeBetweenRotation = 0.1f;

    void RotateWidget();

protected:
    void OnUpdate() override;

private:
    float lastRotateTime = 0;
};

// Covers the screen while a scenario loads, and removes itself when the world is ready.
class LoadingScreenUI : public Component {
    COMPONENT(LoadingScreenUI, Component)

public:
    Ref<LoadingWidgetUI> LoadingWidget;

    static Ref<LoadingScreenUI> Instance();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
};
