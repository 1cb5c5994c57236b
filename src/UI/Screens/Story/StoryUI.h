#pragma once

#include "UI/ScreenBase.h"

class SimpleLabelCycler;

// A story told one page at a time, with buttons to turn the page forward and back.
class StoryUI : public ScreenBase {
    COMPONENT(StoryUI, ScreenBase)

public:
    Ref<Button> NextTextButton, PreviousTextButton;
    Ref<SimpleLabelCycler> PageCycler;

    void NextText();
    void PreviousText();
    // Next shows only before the last page, previous only after the first, so paging never wraps around.
    void UpdateCycleButtonStates();

protected:
    void awake() override;
    void start() override;
};
