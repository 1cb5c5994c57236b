/*
 * Lets god mode change what a unit carries, through an editing screen, a panel that opens it or
 * empties the hold, and an action that loads every class. The screen lists copies of the hold's
 * items: refresh rebuilds them and the handlers act on the selected one. Its unit must be set
 * before refresh, or no hold is found and the list is not filled. Limits come from
 * CargoQuantityPicker, so slider, step buttons and picker share one rule.
 */
#include "UI/Screens/Test/ChangeUnitCargoScreen.h"

#include <algorithm>
#include <set>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Lists/GenericCargoList.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/Cargo/CargoQuantityPicker.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Test/GodModeMessages.h"

DESCRIBE(ChangeUnitCargoScreen) {
    schema.Fields(REQUIRED(SelectedCargoIconImage), REQUIRED(TitleLabel), REQUIRED(cargoUsageSlider),
                  REQUIRED(RemoveCargoButton), REQUIRED(SelectedCargoQuantityText),
                  REQUIRED(SelectedCargoQuantitySlider), REQUIRED(CargoInfoButton), REQUIRED(InfoRoot),
                  REQUIRED(CargoItemList), REQUIRED(SelectedLabel), REQUIRED(AddCargoButton),
                  REQUIRED(AddCargoQuantityButton), REQUIRED(DeductCargoQuantityButton));
}
DESCRIBE(CargoOptions) {
    schema.Fields(REQUIRED(TargetLocalUnitToggle), FIELD(TargetCurrentTargetToggle), REQUIRED(ChangeCargoButton),
                  REQUIRED(RemoveCargoButton));
}
DESCRIBE(UnitMassiveCargoLoadout) { schema.Actions(ACTION(Apply)); }

Ref<CargoBayComponent> ChangeUnitCargoScreen::GetHold() const {
    return unit ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>();
}

void ChangeUnitCargoScreen::awake() {
    EngineScreen::awake();
    SelectedCargoQuantitySlider->ValueChanged.Subscribe(*this, &Self::SelectedCargoQuantitySlider_ValueChanged);
    RemoveCargoButton->Clicked.Subscribe(*this, &Self::RemoveCargoButtonClick);
    CargoInfoButton->Clicked.Subscribe(*this, &Self::ShowCargoInfo);
    CargoItemList->SelectedItemChanged.Subscribe(*this,
                                                 [this](auto&, const Row&, const Row&) { RefreshSelectedItemInfo(); });
    AddCargoButton->Clicked.Subscribe(*this, &Self::AddCargoButtonClick);
    AddCargoQuantityButton->Clicked.Subscribe(*this, [this] { ChangeCargoQuantity(1); });
    DeductCargoQuantityButton->Clicked.Subscribe(*this, [this] { ChangeCargoQuantity(-1); });
}

void ChangeUnitCargoScreen::refresh() {
    EngineScreen::refresh();
    const Ref<CargoBayComponent> hold = GetHold();
    // Without a hold the earlier list and title stay in place. Past this point unit is known to be
    // set, which the title's dereference relies on.
    if (!hold) return;
    std::vector<Row> rows;
    // Fresh copies replace the old rows, so a quantity that was slid but not written to the hold
    // is lost here.
    for (const CargoBayItem& item : hold->GetCargoItems()) rows.push_back(std::make_shared<CargoBayItem>(item));
    // Largest load first; equal loads keep the hold's order.
    std::ranges::stable_sort(rows, std::greater<>(), [](const Row& row) { return row->GetLoad(); });
    CargoItemList->SetItems(rows);
    RefreshCargoUsageSlider();
    RefreshSelectedItemInfo();
    TitleLabel->SetText("Customize " + UnitExtensions::GetFriendlyName(*unit, false) + " cargo");
}

// Gives the total the row's class may reach, not how many more can be added. Its own load is left
// out of the subtraction: with capacity 100, other classes taking 60 and this one 30, the room
// passed on is 40, not 10.
int ChangeUnitCargoScreen::GetMaxCountOfCargoItem(const CargoBayItem& row) const {
    const Ref<CargoBayComponent> hold = GetHold();
    if (!hold || !row.cargoClass) return 0;
    float free = hold->GetCapacity();
    for (const CargoBayItem& item : hold->GetCargoItems())
        if (item.cargoClass != row.cargoClass) free -= item.GetLoad();
    return CargoQuantityPicker::CountThatFits(free, *row.cargoClass);
}

// Reads the slider against the same limit that RefreshSelectedItemInfo gives it; the two must
// agree for a position to mean the same quantity.
int ChangeUnitCargoScreen::GetSelectedCargoQuantity() const {
    const Row row = CargoItemList->GetFirstSelectedItem();
    if (!row) return 0;
    return CargoQuantityPicker::QuantityAt(*SelectedCargoQuantitySlider, GetMaxCountOfCargoItem(*row));
}

void ChangeUnitCargoScreen::RefreshCargoUsageSlider() { cargoUsageSlider->RefreshFromCargoBayComponent(GetHold()); }

void ChangeUnitCargoScreen::RefreshSelectedItemInfo() {
    const Row row = CargoItemList->GetFirstSelectedItem();
    InfoRoot->SetActive(static_cast<bool>(row));
    if (!row || !row->cargoClass) return;
    CargoQuantityPicker::ShowCargo(*SelectedLabel, *SelectedCargoIconImage, row->cargoClass);
    // The limit is worked out again each time, because the room for this class depends on what the
    // other classes take.
    CargoQuantityPicker::ShowQuantity(*SelectedCargoQuantitySlider, row->Quantity, GetMaxCountOfCargoItem(*row));
    RefreshSelectCargoQuantityText();
}

void ChangeUnitCargoScreen::RefreshSelectCargoQuantityText() {
    if (const Row row = CargoItemList->GetFirstSelectedItem())
        SelectedCargoQuantityText->SetText(TextFormattingHelper::FormatNumber(row->Quantity));
}

// Takes the quantity from the slider's position, not from the argument, and stores it in the row
// before the label and list read it. A later step passes it on: a row slid to 7 and then stepped
// up writes 8, if 8 fits.
void ChangeUnitCargoScreen::SelectedCargoQuantitySlider_ValueChanged(float) {
    const Row row = CargoItemList->GetFirstSelectedItem();
    if (!unit || !row) return;
    row->Quantity = GetSelectedCargoQuantity();
    RefreshSelectCargoQuantityText();
    RefreshCargoUsageSlider();
    CargoItemList->RefreshVisibleItems();
}

// Moves by one whatever the size of value: 1 or more adds, 0 or less deducts. A row at 1 stays
// there when deducting, and a row at its limit stays there when adding.
void ChangeUnitCargoScreen::ChangeCargoQuantity(int value) {
    const Row row = CargoItemList->GetFirstSelectedItem();
    const Ref<CargoBayComponent> hold = GetHold();
    if (!row || !hold || !row->cargoClass) return;
    if (value < 1) {
        if (row->Quantity > 1) --row->Quantity;
    } else if (row->Quantity < GetMaxCountOfCargoItem(*row)) {
        ++row->Quantity;
    }
    // Runs even when the quantity did not move, so a count set with the slider still reaches the
    // hold. It comes before the refreshes because the usage bar reads the hold.
    hold->SetCount(*row->cargoClass, row->Quantity);
    RefreshCargoUsageSlider();
    RefreshSelectedItemInfo();
    CargoItemList->RefreshVisibleItems();
}

// Each limit is measured against the whole free space on its own, so the offers are alternatives:
// two classes that would each fill the hold are both listed, yet taking one leaves no room for the
// other.
std::vector<std::shared_ptr<CargoPickerItem>> ChangeUnitCargoScreen::GetAddableCargoItems() const {
    std::vector<std::shared_ptr<CargoPickerItem>> offers;
    const Ref<CargoBayComponent> hold = GetHold();
    if (!hold) return offers;
    // A held class already has a row; offering it again would make CargoPickerItemPicked append a
    // second one.
    std::set<int> held;
    for (const CargoBayItem& item : hold->GetCargoItems())
        if (item.cargoClass) held.insert(item.cargoClass->UniqueId);
    const float free = hold->GetFreeSpace();
    for (const Ref<CargoClass>& cargoClass : EngineKVO::Instance()->GetCargoClasses()) {
        if (!cargoClass || cargoClass->IsReserved || held.contains(cargoClass->UniqueId)) continue;
        const int max = CargoQuantityPicker::CountThatFits(free, *cargoClass);
        if (max < 1) continue;
        offers.push_back(std::make_shared<CargoPickerItem>(CargoPickerItem{cargoClass, 1, max, "max"}));
    }
    return offers;
}

void ChangeUnitCargoScreen::AddCargoButtonClick() {
    std::vector<std::shared_ptr<CargoPickerItem>> items = GetAddableCargoItems();
    if (items.empty()) return GodModeMessages::Show("No more compatible cargo types can fit", MessageBoxIcon::Warning);
    const Ref<ChangeUnitCargoScreen> self = *this;
    ScreenNavigatorExtensions::ShowCargoPickerScreen(
        std::move(items),
        [self](CargoPickerScreen& sender, const std::optional<CargoPickerResult>& result) {
            if (self) self->CargoPickerItemPicked(sender, result);
        },
        "Select Cargo...", false, [](CargoPickerScreen& picker) { picker.AutoSetCargoAmountSliderToMax = false; });
}

// Leaves the picker first, whatever the answer, and then ignores a result that is empty, has no
// class or has no positive quantity.
void ChangeUnitCargoScreen::CargoPickerItemPicked(CargoPickerScreen& sender,
                                                  const std::optional<CargoPickerResult>& result) {
    if (sender.IsCurrentScreen()) sender.NavigateBack();
    const Ref<CargoBayComponent> hold = GetHold();
    if (!result || !result->cargoClass || result->Quantity <= 0 || !hold) return;
    const Row row = std::make_shared<CargoBayItem>(CargoBayItem{result->cargoClass, result->Quantity});
    hold->AddToCargo(*result->cargoClass, result->Quantity, true);
    // The new row goes to the end and takes its place by load at the next refresh. It is added
    // before it is selected, so the selection refers to a listed row.
    CargoItemList->Add(row);
    CargoItemList->SetFirstSelectedItem(row);
    RefreshCargoUsageSlider();
}

// Takes out the whole class, whatever the row's quantity, then rebuilds the rows from the hold so
// the removed one disappears.
void ChangeUnitCargoScreen::RemoveCargoButtonClick() {
    const Row row = CargoItemList->GetFirstSelectedItem();
    const Ref<CargoBayComponent> hold = GetHold();
    if (!row || !hold || !row->cargoClass) return;
    hold->RemoveCargoType(*row->cargoClass);
    Refresh();
}

void ChangeUnitCargoScreen::ShowCargoInfo() {
    if (const Row row = CargoItemList->GetFirstSelectedItem(); row && row->cargoClass)
        ScreenNavigatorExtensions::ShowCargoInfoScreen(row->cargoClass);
}

Ref<Unit> CargoOptions::GetTargetUnit() const {
    return GodModeMessages::GetLocalOrTargetUnit(TargetLocalUnitToggle->IsOn());
}

Ref<CargoBayComponent> CargoOptions::GetTargetCargoBayComponent() const {
    const Ref<Unit> target = GetTargetUnit();
    return target ? target->GetCargoBayComponent() : Ref<CargoBayComponent>();
}

void CargoOptions::OnCreated() {
    ChangeCargoButton->Clicked.Subscribe(*this, &Self::ChangeCargoButtonClick);
    RemoveCargoButton->Clicked.Subscribe(*this, &Self::RemoveCargoButtonClick);
}

// Polls, because the toggle or the HUD's target can change without telling this panel. Editing
// needs just a cargo bay, while emptying also needs something in it.
void CargoOptions::OnUpdate() {
    const Ref<CargoBayComponent> hold = GetTargetCargoBayComponent();
    ChangeCargoButton->SetInteractable(static_cast<bool>(hold));
    RemoveCargoButton->SetInteractable(hold && !hold->IsEmpty());
}

void CargoOptions::RemoveCargoButtonClick() {
    const Ref<CargoBayComponent> hold = GetTargetCargoBayComponent();
    if (!hold) return GodModeMessages::Show("The target does not have a cargo bay", MessageBoxIcon::Warning);
    hold->RemoveAllCargo();
    GodModeMessages::Show("Cargo was removed", MessageBoxIcon::Ok);
}

void CargoOptions::ChangeCargoButtonClick() {
    const Ref<Unit> target = GetTargetUnit();
    if (!target || !target->GetCargoBayComponent())
        return GodModeMessages::Show("The target does not have a cargo bay", MessageBoxIcon::Warning);
    ScreenNavigatorExtensions::ShowChangeUnitCargoScreen(*target);
}

// Reserved classes are loaded too, unlike in GetAddableCargoItems, which skips them.
void UnitMassiveCargoLoadout::Apply() {
    const Ref<Unit> unit = GetComponent<Unit>();
    const Ref<CargoBayComponent> hold = unit ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>();
    if (!hold) return;
    for (const Ref<CargoClass>& cargoClass : EngineKVO::Instance()->GetCargoClasses())
        if (cargoClass) hold->AddToCargo(*cargoClass, 999, true);
}
