/*
 * Declares a one-way fade that publishes its progress as a state for other code to poll.
 */
#pragma once

#include "Platform/Scene/Component.h"

class CanvasGroup;

// Fades the canvas group beside it in, once.
class FadeCanvasGroup : public Component {
    COMPONENT(FadeCanvasGroup, Component)

public:
    enum class FadeCanvasGroupState { In = 0, Displaying = 1 };

    // Seconds from clear to opaque: at 2, a frame of 0.1 seconds adds 0.05 alpha.
    float FadeInTime = 2;
    bool UseRealTime = true;

    FadeCanvasGroupState GetState() const { return state; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<CanvasGroup> canvasGroup;
    FadeCanvasGroupState state = FadeCanvasGroupState::In;
};
