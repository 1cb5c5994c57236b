#pragma once

#include "Platform/Scene/Component.h"

class Button;
class Label;

// A button for each of nine fixed time scales.
class TimescaleOptionsGenerator : public Component {
    COMPONENT(TimescaleOptionsGenerator, Component)

public:
    Ref<Button> ButtonPrefab;
    Ref<SceneObject> TargetTransform;

    void Generate();
    static void OnButtonClick(float timescale);

private:
    std::vector<float> timescales{0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 2, 4, 8};
};

// Shows the time scale as it is now.
class TimescaleOptions : public Component {
    COMPONENT(TimescaleOptions, Component)

public:
    Ref<Label> CurrentTimeMultiplierLabel;

protected:
    void OnUpdate() override;
};
