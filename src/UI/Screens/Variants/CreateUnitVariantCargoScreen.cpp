/*
 * Edits the cargo of a ship design through shared rows: refresh copies the design's items into
 * rows, the handlers change those rows, and WriteBack replaces the design's list with them. The
 * list control holds the same row pointers, so a change made through the selected row is also a
 * change to the rows member. WriteBack has to run before anything that reads the design, such as
 * the usage slider or Refresh. Room in the hold and total credit value both limit a quantity.
 */
#include "UI/Screens/Variants/CreateUnitVariantCargoScreen.h"

#include <algorithm>
#include <set>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Math/Scalar.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/Controls/Lists/GenericCargoList.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/Cargo/CargoQuantityPicker.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/UIController.h"

DESCRIBE(CreateUnitVariantCargoScreen) {
    schema.Fields(REQUIRED(TitleLabel), REQUIRED(CargoItemList), REQUIRED(cargoUsageSlider), REQUIRED(InfoRoot),
                  REQUIRED(SelectedLabel), REQUIRED(SelectedCargoIconImage), REQUIRED(SelectedCargoQuantitySlider),
                  REQUIRED(SelectedCargoQuantityText), REQUIRED(AddCargoButton), REQUIRED(RemoveCargoButton),
                  REQUIRED(CargoInfoButton), REQUIRED(AddCargoQuantityButton), REQUIRED(DeductCargoQuantityButton),
                  REQUIRED(AutoAddCargoButton));
}

namespace {

// As many as the room holds, and no more than keeps the design's cargo worth a sum of credits that the file
// reader accepts.
int CountThatFitsInDesign(float room, int64_t valueOfTheRest, const CargoClass& cargoClass) {
    const int byRoom = CargoQuantityPicker::CountThatFits(room, cargoClass);
    // Free cargo has no value limit, and the division below needs a price that isn't zero.
    if (cargoClass.BasePrice <= 0) return byRoom;
    // With 250 credits left below MaxInt and a price of 100, value allows 2 units. The max with 0
    // covers a rest that is already worth more than MaxInt.
    const int64_t byValue = std::max<int64_t>(0, (int64_t{MaxInt} - valueOfTheRest) / cargoClass.BasePrice);
    return static_cast<int>(std::min<int64_t>(byRoom, byValue));
}

// Widens the price before multiplying: 100,000 units at 50,000 are worth 5,000,000,000, which a
// 32-bit product can't hold. An item without a cargo class counts as worth nothing.
int64_t ValueOf(const CargoBayItem& item) {
    return item.cargoClass ? int64_t{item.cargoClass->BasePrice} * item.Quantity : 0;
}

}  // namespace

void CreateUnitVariantCargoScreen::awake() {
    ScreenBase::awake();
    SelectedCargoQuantitySlider->ValueChanged.Subscribe(*this, &Self::SelectedCargoQuantitySlider_ValueChanged);
    RemoveCargoButton->Clicked.Subscribe(*this, &Self::RemoveCargoButtonClick);
    CargoInfoButton->Clicked.Subscribe(*this, &Self::ShowCargoInfo);
    CargoItemList->SelectedItemChanged.Subscribe(*this,
                                                 [this](auto&, const Row&, const Row&) { RefreshSelectedItemInfo(); });
    AddCargoButton->Clicked.Subscribe(*this, &Self::AddCargoButtonClick);
    AddCargoQuantityButton->Clicked.Subscribe(*this, [this] { ChangeCargoQuantity(1); });
    DeductCargoQuantityButton->Clicked.Subscribe(*this, [this] { ChangeCargoQuantity(-1); });
    AutoAddCargoButton->Clicked.Subscribe(*this, &Self::AutoAddCargoButtonClick);
}

void CreateUnitVariantCargoScreen::WriteBack() {
    if (!customUnitVariant) return;
    // The items are copied by value, so a later change to a row reaches the design only through
    // another call.
    customUnitVariant->CargoItems.clear();
    for (const Row& row : rows) customUnitVariant->CargoItems.push_back(*row);
}

void CreateUnitVariantCargoScreen::refresh() {
    ScreenBase::refresh();
    if (!customUnitVariant) return;
    // Rows are made anew here, so a row pointer kept from before a refresh no longer matches an
    // entry in rows.
    rows.clear();
    for (const CargoBayItem& item : customUnitVariant->CargoItems) rows.push_back(std::make_shared<CargoBayItem>(item));
    // Only this copy is sorted, heaviest load first, because WriteBack stores rows in their own
    // order. Loads of 5, 20 and 8 are shown as 20, 8, 5 but stay 5, 20, 8 in the design.
    std::vector<Row> shown = rows;
    std::ranges::stable_sort(shown, std::greater<>(), [](const Row& row) { return row->GetLoad(); });
    CargoItemList->SetItems(shown);
    RefreshCargoUsageSlider();
    RefreshSelectedItemInfo();
    TitleLabel->SetText("Customize " + customUnitVariant->GetFullName() + " cargo");
}

// Gives the largest quantity this item could have, whatever it has now: in a hold of 100 with
// other rows loading 30 and 20, it may fill 50. The item is recognised by address, so pass the
// row's own object; a copy would have its original counted against it.
int CreateUnitVariantCargoScreen::GetMaxCountOfCargoItem(const CargoBayItem& item) const {
    if (!customUnitVariant || !item.cargoClass) return 0;
    float room = customUnitVariant->GetCargoCapacity();
    int64_t valueOfTheRest = 0;
    for (const Row& row : rows) {
        if (row.get() == &item) continue;
        room -= row->GetLoad();
        valueOfTheRest += ValueOf(*row);
    }
    return CountThatFitsInDesign(room, valueOfTheRest, *item.cargoClass);
}

int CreateUnitVariantCargoScreen::GetSelectedCargoQuantity() const {
    const Row row = CargoItemList->GetFirstSelectedItem();
    if (!row) return 0;
    // This maximum is worked out from the other rows alone, so it stays put while the selected
    // row's quantity is dragged, and it is the one RefreshSelectedItemInfo passes when it shows
    // the quantity.
    return CargoQuantityPicker::QuantityAt(*SelectedCargoQuantitySlider, GetMaxCountOfCargoItem(*row));
}

void CreateUnitVariantCargoScreen::RefreshCargoUsageSlider() {
    if (customUnitVariant)
        cargoUsageSlider->Refresh(customUnitVariant->GetCargoUsage(), customUnitVariant->GetCargoCapacity());
}

void CreateUnitVariantCargoScreen::RefreshSelectedItemInfo() {
    const Row row = CargoItemList->GetFirstSelectedItem();
    InfoRoot->SetActive(static_cast<bool>(row));
    if (!row || !row->cargoClass) return;
    CargoQuantityPicker::ShowCargo(*SelectedLabel, *SelectedCargoIconImage, row->cargoClass);
    CargoQuantityPicker::ShowQuantity(*SelectedCargoQuantitySlider, row->Quantity, GetMaxCountOfCargoItem(*row));
    RefreshSelectCargoQuantityText();
}

void CreateUnitVariantCargoScreen::RefreshSelectCargoQuantityText() {
    if (const Row row = CargoItemList->GetFirstSelectedItem())
        SelectedCargoQuantityText->SetText(TextFormattingHelper::FormatNumber(row->Quantity));
}

void CreateUnitVariantCargoScreen::SelectedCargoQuantitySlider_ValueChanged(float) {
    const Row row = CargoItemList->GetFirstSelectedItem();
    if (!customUnitVariant || !row) return;
    // Never less than one: a full hold must not store nothing, or less, in the design.
    row->Quantity = std::max(1, GetSelectedCargoQuantity());
    // Must come before RefreshCargoUsageSlider, which takes its figures from the design and not
    // from the rows.
    WriteBack();
    // Only the text is redrawn: RefreshSelectedItemInfo would hand the slider back to ShowQuantity
    // in the middle of its own change event.
    RefreshSelectCargoQuantityText();
    RefreshCargoUsageSlider();
    CargoItemList->RefreshVisibleItems();
}

// Only the sign of the value matters: anything below 1, zero included, takes one unit away, and
// anything else adds one. The quantity stops at 1 on the way down, since taking the row out is
// RemoveCargoButtonClick's work.
void CreateUnitVariantCargoScreen::ChangeCargoQuantity(int value) {
    const Row row = CargoItemList->GetFirstSelectedItem();
    if (!row) return;
    if (value < 1) {
        if (row->Quantity > 1) --row->Quantity;
    } else if (row->Quantity < GetMaxCountOfCargoItem(*row)) {
        ++row->Quantity;
    }
    WriteBack();
    RefreshCargoUsageSlider();
    RefreshSelectedItemInfo();
    CargoItemList->RefreshVisibleItems();
}

std::vector<std::shared_ptr<CargoPickerItem>> CreateUnitVariantCargoScreen::GetAddableCargoItems() const {
    std::vector<std::shared_ptr<CargoPickerItem>> offers;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!customUnitVariant || !engine) return offers;
    // The design can be asked for its free room because changes to the rows are written back at
    // once.
    const float room = customUnitVariant->GetAvailableCargoCapacity();
    std::set<int> held, compatible;
    int64_t value = 0;
    for (const Row& row : rows) {
        // Classes already held are left out of the offers, as their quantity is changed on the
        // existing row.
        if (row->cargoClass) held.insert(row->cargoClass->UniqueId);
        value += ValueOf(*row);
    }
    for (const Ref<CargoClass>& cargoClass : CustomUnitVariantHelper::GetCompatibleCargoClasses(*customUnitVariant))
        if (cargoClass) compatible.insert(cargoClass->UniqueId);
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        if (!cargoClass || !cargoClass->IsEquipment || cargoClass->IsReserved || held.contains(cargoClass->UniqueId) ||
            !compatible.contains(cargoClass->UniqueId))
            continue;
        // Here the whole cargo counts as the rest, since an offered class has no row yet. A class
        // of which not even one unit fits is not offered.
        const int max = CountThatFitsInDesign(room, value, *cargoClass);
        if (max >= 1) offers.push_back(std::make_shared<CargoPickerItem>(CargoPickerItem{cargoClass, 1, max, "max"}));
    }
    return offers;
}

void CreateUnitVariantCargoScreen::AddCargoButtonClick() {
    std::vector<std::shared_ptr<CargoPickerItem>> items = GetAddableCargoItems();
    if (items.empty())
        return UIController::Instance()->ShowMessageBox("No more compatible cargo types can fit", MessageBoxButtons::Ok,
                                                        {}, MessageBoxIcon::Warning);
    // The result arrives later through a callback, so it goes through a Ref that is tested first
    // instead of a bare this.
    const Ref<CreateUnitVariantCargoScreen> self = *this;
    ScreenNavigatorExtensions::ShowCargoPickerScreen(
        std::move(items),
        [self](CargoPickerScreen& picker, const std::optional<CargoPickerResult>& result) {
            if (self) self->CargoPickerItemPicked(picker, result);
        },
        "Select Cargo...", false, [](CargoPickerScreen& picker) { picker.AutoSetCargoAmountSliderToMax = false; });
}

void CreateUnitVariantCargoScreen::CargoPickerItemPicked(CargoPickerScreen& picker,
                                                         const std::optional<CargoPickerResult>& result) {
    // The picker closes on a cancelled pick too, but only while it is still the current screen.
    if (picker.IsCurrentScreen()) picker.NavigateBack();
    if (!customUnitVariant || !result || !result->cargoClass || result->Quantity <= 0) return;
    // The same pointer goes into rows and into the list, so that edits to the selected row are
    // seen by WriteBack. Sorting by load waits for the next refresh.
    const Row row = std::make_shared<CargoBayItem>(CargoBayItem{result->cargoClass, result->Quantity});
    rows.push_back(row);
    WriteBack();
    CargoItemList->Add(row);
    CargoItemList->SetFirstSelectedItem(row);
    RefreshCargoUsageSlider();
}

void CreateUnitVariantCargoScreen::RemoveCargoButtonClick() {
    const Row row = CargoItemList->GetFirstSelectedItem();
    if (!row) return;
    // Compares pointers, so just the selected row goes, even if another has equal contents.
    // WriteBack must then run before Refresh, which rebuilds the rows from the design and would
    // bring the removed one back.
    std::erase(rows, row);
    WriteBack();
    Refresh();
}

void CreateUnitVariantCargoScreen::ShowCargoInfo() {
    if (const Row row = CargoItemList->GetFirstSelectedItem(); row && row->cargoClass)
        ScreenNavigatorExtensions::ShowCargoInfoScreen(row->cargoClass);
}

void CreateUnitVariantCargoScreen::AutoAddCargoButtonClick() {
    if (!customUnitVariant) return;
    // Replaces the whole cargo list instead of adding to it. The design is changed directly, so
    // Refresh follows without WriteBack, which would put the old rows back.
    customUnitVariant->CargoItems = CustomUnitVariantHelper::GetDefaultCompatibleCargoItems(*customUnitVariant);
    Refresh();
}
