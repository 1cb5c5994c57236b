/*
 * Lets the player select a row and an amount, and reports both through Finished. A change of
 * selection gives the slider the row's range and then its default position, and each move of the
 * slider rewrites the quantity label. OK and Cancel raise the same event, told apart by whether it
 * carries a result.
 */
#include "UI/Screens/Cargo/CargoPickerScreen.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Math/Scalar.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"

DESCRIBE(CargoPickerList) {}
DESCRIBE(CargoPickerListItem) { schema.Fields(REQUIRED(CargoIconImage), REQUIRED(NameLabel)); }
DESCRIBE(CargoPickerScreen) {
    schema
        .Fields(REQUIRED(cargoPickerList), REQUIRED(CargoAmountSlider), REQUIRED(OkButton), REQUIRED(CancelButton),
                REQUIRED(SliderQuantityLabel), REQUIRED(TitleLabel), FIELD(AutoSetCargoAmountSliderToMax),
                FIELD(AllowPickQuantity))
        .Actions(ACTION(SetCargoAmountSliderDefaultValue), ACTION(OkButtonClick), ACTION(CancelButtonClick));
}

void CargoPickerListItem::Refresh() {
    if (!Item) return;
    CargoIconImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(Item->cargoClass));
    // A row may stand for no cargo at all; it is still listed, under a placeholder name.
    const std::string name = Item->cargoClass ? Item->cargoClass->ClassName : std::string("[None]");
    NameLabel->SetText(
        Format("{0} ({1} {2})", name, TextFormattingHelper::FormatCargoAmount(Item->MaxQuantity), Item->AvailableText));
}

void CargoPickerScreen::awake() {
    EngineScreen::awake();
    cargoPickerList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto, auto) {
        // The range has to be in place before the default, which is a position within it: for a
        // row of 5 to 20, position 1 gives 20 and position 0 gives 5.
        RefreshSlider();
        SetCargoAmountSliderDefaultValue();
    });
    OkButton->Clicked.Subscribe(*this, &Self::OkButtonClick);
    CancelButton->Clicked.Subscribe(*this, &Self::CancelButtonClick);
    CargoAmountSlider->ValueChanged.Subscribe(*this, [this](float) { RefreshQuantityLabel(); });
}

void CargoPickerScreen::refresh() {
    EngineScreen::refresh();
    cargoPickerList->SetItems(Items);
    // Fits the slider to the selected row without applying the default, which belongs to a change
    // of selection.
    RefreshSlider();
}

void CargoPickerScreen::update() {
    EngineScreen::update();
    // Checked every frame, so the button follows the selection however it came to change.
    OkButton->SetInteractable(static_cast<bool>(cargoPickerList->GetFirstSelectedItem()));
}

void CargoPickerScreen::RefreshSlider() {
    const std::shared_ptr<CargoPickerItem> row = cargoPickerList->GetFirstSelectedItem();
    CargoAmountSlider->GetObject().SetActive(AllowPickQuantity && row);
    // Set even while the slider is hidden, because the result takes its quantity from the slider
    // in either case.
    if (row) CargoAmountSlider->SetRange(static_cast<float>(row->MinQuantiy), static_cast<float>(row->MaxQuantity));
    RefreshQuantityLabel();
}

void CargoPickerScreen::SetCargoAmountSliderDefaultValue() {
    CargoAmountSlider->SetNormalizedValue(AutoSetCargoAmountSliderToMax ? 1.f : 0.f);
}

int CargoPickerScreen::GetSliderQuantity() const { return ToInt(CargoAmountSlider->GetValue()); }

void CargoPickerScreen::RefreshQuantityLabel() {
    SliderQuantityLabel->SetText(TextFormattingHelper::FormatCargoAmount(GetSliderQuantity()));
}

void CargoPickerScreen::OkButtonClick() {
    if (!Finished.HasSubscribers()) return;
    // Stays empty when no row is selected, which the subscriber sees just as it sees a cancel.
    std::optional<CargoPickerResult> result;
    if (const std::shared_ptr<CargoPickerItem> row = cargoPickerList->GetFirstSelectedItem())
        result = CargoPickerResult{row->cargoClass, GetSliderQuantity()};
    Finished(*this, result);
}

void CargoPickerScreen::CancelButtonClick() {
    if (Finished.HasSubscribers()) Finished(*this, std::nullopt);
}
