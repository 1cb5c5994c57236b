/*
 * Turns the pages of a story by moving a label cycler one step at a time, then shows or hides both
 * buttons to suit the new page.
 */
#include "UI/Screens/Story/StoryUI.h"

#include "Platform/Widgets/Button.h"
#include "UI/Controls/TextControls.h"

DESCRIBE(StoryUI) {
    schema.Fields(REQUIRED(NextTextButton), REQUIRED(PreviousTextButton), REQUIRED(PageCycler))
        .Actions(ACTION(NextText), ACTION(PreviousText));
}

void StoryUI::awake() {
    NextTextButton->Clicked.Subscribe(*this, &Self::NextText);
    PreviousTextButton->Clicked.Subscribe(*this, &Self::PreviousText);
}

void StoryUI::start() { UpdateCycleButtonStates(); }

void StoryUI::NextText() {
    PageCycler->CycleLabel(1);
    UpdateCycleButtonStates();
}

void StoryUI::PreviousText() {
    PageCycler->CycleLabel(-1);
    UpdateCycleButtonStates();
}

void StoryUI::UpdateCycleButtonStates() {
    // With 3 pages the last index is 2, so page 1 shows both buttons. The cast comes before the
    // subtraction, so an empty story gives -1 and no next button at index 0.
    const int last = static_cast<int>(PageCycler->Labels.size()) - 1;
    NextTextButton->GetObject().SetActive(PageCycler->CurIndex < last);
    PreviousTextButton->GetObject().SetActive(PageCycler->CurIndex > 0);
}
