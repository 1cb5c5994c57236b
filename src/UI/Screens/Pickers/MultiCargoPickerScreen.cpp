/*
 * Lists cargo classes, with their available amounts where known, and lets the player select
 * several. Ok raises Finished with the selected classes, Cancel raises it with none.
 */
#include "UI/Screens/Pickers/MultiCargoPickerScreen.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/EngineScreen.h"

DESCRIBE(MultiCargoPickerList) {}
DESCRIBE(MultiCargoPickerListItem) { schema.Fields(REQUIRED(CargoIconImage), REQUIRED(NameLabel)); }
DESCRIBE(MultiCargoPickerScreen) {
    schema.Fields(REQUIRED(TitleLabel), REQUIRED(CargoPickerList), REQUIRED(OkButton), REQUIRED(CancelButton));
}

void MultiCargoPickerListItem::Refresh() {
    CargoIconImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(Item->cargoClass));
    NameLabel->SetText(GetNameText());
}

// Only a missing quantity is left out, so an amount of 0 is still shown. A class "Ore" whose
// amount is formatted as "20" reads "Ore (20 available)" with the default AvailableText.
std::string MultiCargoPickerListItem::GetNameText() const {
    const std::string& name = Item->cargoClass->ClassName;
    if (!Item->QuantityAvailable) return name;
    return Format("{0} ({1} {2})", name, TextFormattingHelper::FormatCargoAmount(*Item->QuantityAvailable),
                  Item->AvailableText);
}

void MultiCargoPickerScreen::awake() {
    EngineScreen::awake();
    OkButton->Clicked.Subscribe(*this, &Self::OkButtonClick);
    CancelButton->Clicked.Subscribe(*this, &Self::CancelButtonClick);
}

// Asks the list at each update instead of listening to it, so Ok follows the selection however it
// changes.
void MultiCargoPickerScreen::update() { OkButton->SetInteractable(CargoPickerList->GetSelectedItemCount() > 0); }

void MultiCargoPickerScreen::OkButtonClick() {
    MultiCargoPickerResult result;
    for (const auto& item : CargoPickerList->GetSelectedItems()) result.CargoClasses.push_back(item->cargoClass);
    // An empty selection is sent as none, just like a cancel, so a result that is present holds at
    // least one class.
    Finished(*this, result.CargoClasses.empty() ? std::nullopt : std::optional(result));
}
