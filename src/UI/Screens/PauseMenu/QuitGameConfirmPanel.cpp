/*
 * Swaps a row of buttons for a confirmation panel, and back again on either answer, on a timeout
 * or when the component is disabled.
 */
#include "UI/Screens/PauseMenu/QuitGameConfirmPanel.h"

#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"

DESCRIBE(QuitGameConfirmPanel) {
    schema
        .Fields(REQUIRED(ButtonsRoot), REQUIRED(CancelButton), REQUIRED(ConfirmButton), REQUIRED(ConfirmPanelRoot),
                FIELD(SourceButton))
        .Actions(ACTION(Open), ACTION(Close));
}

void QuitGameConfirmPanel::OnCreated() {
    ConfirmButton->Clicked.Subscribe(*this, &Self::Close);
    CancelButton->Clicked.Subscribe(*this, &Self::Close);
    if (SourceButton) SourceButton->Clicked.Subscribe(*this, &Self::Open);
}

void QuitGameConfirmPanel::Open() {
    ButtonsRoot->SetActive(false);
    ConfirmPanelRoot->SetActive(true);
    // Opened at 10 seconds of real time, the panel closes in the first update after 14.
    expireTime = Time::Real() + OpenSeconds;
}

void QuitGameConfirmPanel::Close() {
    ButtonsRoot->SetActive(true);
    ConfirmPanelRoot->SetActive(false);
}

void QuitGameConfirmPanel::OnUpdate() {
    if (ConfirmPanelRoot->IsActive() && Time::Real() > expireTime) Close();
}

// Without this, a panel disabled while open would still be showing when enabled again.
void QuitGameConfirmPanel::OnDisabled() { Close(); }
