#pragma once

#include "UI/ScreenBase.h"

class Label;
enum class EngineLaunchSource;

// The list of scenarios or of tutorials.
class ScenariosUI : public ScreenBase {
    COMPONENT(ScenariosUI, ScreenBase)

public:
    EngineLaunchSource LaunchOrigin{};
    Ref<Label> TitleText;

    void SetListedKinds(bool showTutorials, bool showMissions);
};
