/*
 * Plain public fields with defaults, which the component's description lists in its schema.
 */
#pragma once

#include "Platform/Input/Key.h"
#include "Platform/Scene/Component.h"

// Settings for taking screenshots by hand. It only carries them.
class ScreenshotTaker : public Component {
    COMPONENT(ScreenshotTaker, Component)

public:
    static constexpr std::string_view DefaultNamePrefix = "screenshot_";
    static constexpr std::string_view DefaultPath = "Screenshots";
    static constexpr std::string_view Extension = ".png";

    Key InputKey = Key::F1;
    // Copied from the constant, which is only a view, so each component owns text that can be
    // changed.
    std::string NamePrefix{DefaultNamePrefix};
    std::string TargetPath{DefaultPath};
    int Counter = 0;
};
