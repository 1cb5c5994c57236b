#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/Component.h"

class Label;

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

// Shows one of its hints, drawn afresh each time the loading screen appears.
class LoadingHintUI : public Component {
    COMPONENT(LoadingHintUI, Component)

public:
    Ref<Label> HintLabel;
    std::vector<std::string> Hints;

protected:
    void OnCreated() override;
};
