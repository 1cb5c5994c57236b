#include "UI/Screens/Intel/SectorPositionContextButton.h"

#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(SectorPositionContextButton) {
    schema.Fields(REQUIRED(Button), FIELD(Label), FIELD(HideWhenNoTarget), FIELD(Interactable), FIELD(HandleClick))
        .Actions(ACTION(ButtonClick));
}

void SectorPositionContextButton::OnCreated() {
    if (!Button) return;
    Button->Clicked.Subscribe(*this, &Self::ButtonClick);
    if (HideWhenNoTarget && !SectorTarget) Button->GetObject().SetActive(false);
}

void SectorPositionContextButton::SetTarget(std::optional<::SectorTarget> value) {
    SectorTarget = std::move(value);
    Refresh();
}

void SectorPositionContextButton::Refresh() {
    if (!Button) {
        Log::Error("{0}: Missing button", GetObject());
        return;
    }
    if (SectorTarget) {
        Button->GetObject().SetActive(true);
        if (Label) Label->SetText(TextFormattingHelper::FormatSectorPosition(SectorTarget->SectorPosition));
    } else if (HideWhenNoTarget) {
        Button->GetObject().SetActive(false);
    }
    RefreshIsInteractable();
}

void SectorPositionContextButton::RefreshIsInteractable() {
    if (Button && Button->GetObject().IsActive()) Button->SetInteractable(Interactable && SectorTarget);
}

void SectorPositionContextButton::ButtonClick() {
    if (HandleClick && SectorTarget) ScreenNavigatorExtensions::ShowSectorPositionContextMenuScreen(*SectorTarget);
}
