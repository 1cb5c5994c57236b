#pragma once

#include "Platform/Scene/Component.h"

class Label;
class Slider;

// Chooses the game's combat difficulty level. The slider's value is the level's index.
class DifficultySlider : public Component {
    COMPONENT(DifficultySlider, Component)

public:
    Ref<::Slider> Slider;
    Ref<Label> DifficultyLevelText;

    void Init();
    int GetDifficultySliderIndex() const;
    void SetDifficultyLevelIndex(int index);
    void SetGameDifficultyFromSliderValue() const;
    void RefreshDifficultyLevelLabel();
};
