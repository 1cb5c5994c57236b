/*
 * Keeps a button in step with its unit. Refresh sets the name, pictures and visibility, and runs
 * on start and whenever the unit is set. Each update renews only the label colour and whether the
 * button can be pressed, so other changes to the unit need another Refresh.
 */
#include "UI/Controls/Units/UnitContextButton.h"

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Showing.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(UnitContextButton) {
    schema.Fields(REQUIRED(button), FIELD(UnitIconImage), FIELD(CargoIconImage), FIELD(ShowRenderSpriteInIconImage),
                  FIELD(HideWhenNoUnit), FIELD(Interactable), FIELD(ShortName), FIELD(HandleClick));
}

void UnitContextButton::OnCreated() {
    // The handler reads unit and HandleClick at the time of the click, so this one subscription
    // also serves units set later.
    button->Clicked.Subscribe(*this, [this] {
        if (HandleClick) ScreenNavigatorExtensions::ShowUnitContextMenuScreen(unit);
    });
    RefreshCargoIcon();
}

void UnitContextButton::OnUpdate() {
    RefreshIsInteractable();
    RefreshLabelColor();
}

void UnitContextButton::SetUnit(Ref<Unit> value) {
    unit = value;
    Refresh();
}

void UnitContextButton::Refresh() {
    if (!button) return Log::Error("Missing button");
    RefreshCargoIcon();
    if (WorldHelper::CanShowUnitContext(unit)) {
        const UnitClass& unitClass = *unit->GetUnitClass();
        SetShown(button, true);
        if (GetLabel()) GetLabel()->SetText(UnitExtensions::GetFriendlyNameForLocalFaction(*unit, ShortName));
        RefreshLabelColor();
        if (UnitIconImage)
            UnitIconImage->SetSprite(ShowRenderSpriteInIconImage ? unitClass.GetRenderSprite()
                                                                 : unitClass.GetThumbnailIconSprite());
    } else if (HideWhenNoUnit) {
        SetShown(button, false);
    } else if (UnitIconImage) {
        // A button that stays visible without a usable unit shows a general options picture, and
        // its label keeps its last text.
        UnitIconImage->SetSprite(GameController::Instance()->ContextOptionsSprite);
    }
    RefreshIsInteractable();
}

// Interactable can only hold the button back; it cannot enable it for a unit that has no context
// to show.
void UnitContextButton::RefreshIsInteractable() {
    button->SetInteractable(Interactable && WorldHelper::CanShowUnitContext(unit));
}

void UnitContextButton::RefreshCargoIcon() {
    if (!CargoIconImage) return;
    const Ref<CargoClass> cargoClass = unit && unit->CargoComponent ? unit->CargoComponent->GetCargoClass() : nullptr;
    // The cargo picture appears only together with the render sprite, never over a thumbnail.
    const bool isShown = cargoClass && UnitIconImage && ShowRenderSpriteInIconImage;
    CargoIconImage->SetEnabled(isShown);
    if (isShown) CargoIconImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(cargoClass));
}

void UnitContextButton::RefreshLabelColor() {
    if (unit && unit->GetEngine() && GetLabel())
        GetLabel()->SetColour(unit->GetEngine()->GetFactionHostilityColorForPlayerTarget(*unit));
}

// Inactive children are included so that the label is found even while it is hidden.
Ref<Label> UnitContextButton::GetLabel() const { return button->GetComponentInChildren<Label>(Inactive::Include); }
