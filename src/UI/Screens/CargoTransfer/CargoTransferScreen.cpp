/*
 * Moves one kind of cargo at a time between the holds of two units. Choosing a row on either side
 * starts a pending transfer of zero units, the step buttons change its amount, and the transfer
 * button applies it to both holds. The pending transfer is shared: the screen owns it and hands it
 * to both side controllers, which turn it into their own signed amount for texts, load bars and
 * checks. A refresh rebuilds both lists and then restores the selection. Each update leaves the
 * screen when the units are too far apart or lost, and refreshes when a hold has changed.
 */
#include "UI/Screens/CargoTransfer/CargoTransferScreen.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Vector.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

DESCRIBE(CargoTransferUnitController) {
    // TransferText and TransferMultiplier are optional here, so TransferText is tested before use,
    // while the required widgets are used directly.
    schema.Fields(REQUIRED(ItemList), REQUIRED(ShipNameText), FIELD(TransferText), REQUIRED(CargoUsageSlider),
                  FIELD(TransferMultiplier));
}
DESCRIBE(CargoTransferButton) {
    schema.Fields(FIELD(TransferScreen), FIELD(TransferQuantity)).Actions(ACTION(OnClick));
}
DESCRIBE(CargoTransferScreen) {
    schema
        .Fields(REQUIRED(LeftTransferController), REQUIRED(RightTransferController), REQUIRED(TransferButton),
                REQUIRED(ClearTransferButton), REQUIRED(TransferLeftButtonsRoot), REQUIRED(TransferRightButtonsRoot))
        .Actions(ACTION(TransferButtonOnClick), ACTION(ClearTransferButtonClick));
}

float CargoTransferData::GetTransferVolume() const {
    return Item && Item->cargoClass ? Item->cargoClass->Volume * static_cast<float>(TransferUnits) : 0;
}

// One side

void CargoTransferUnitController::SetUnit(Ref<::Unit> value) {
    if (value == unit) return;
    unit = value;
    CargoUsageSlider->SetUnit(unit);
}

Ref<CargoBayComponent> CargoTransferUnitController::GetCargoBayComponent() const {
    return unit ? unit->GetCargoBayComponent() : nullptr;
}

float CargoTransferUnitController::GetCargoUsage() const {
    const Ref<CargoBayComponent> hold = GetCargoBayComponent();
    return hold ? hold->GetLoad() : 0;
}

// Uses this side's own amount from GetTransferUnits, unlike GetTransferVolume, which takes the
// shared TransferUnits as they stand.
float CargoTransferUnitController::GetTransferLoad(const CargoTransferData& data) const {
    return data.Item && data.Item->cargoClass
               ? data.Item->cargoClass->Volume * static_cast<float>(GetTransferUnits(data))
               : 0;
}

// Gives "-" for 0, "-5" for -5 and "+5" for 5; to_string already writes the minus, so a sign is
// added just for gains.
std::string CargoTransferUnitController::GetTransferText(int amount) {
    if (amount == 0) return "-";
    return amount < 0 ? std::to_string(amount) : Format("+{0}", amount);
}

void CargoTransferUnitController::Refresh(const std::optional<CargoTransferData>& transferData) {
    if (!unit) return;
    ShipNameText->SetText(UnitExtensions::GetFriendlyName(*unit));
    const Ref<CargoBayComponent> hold = GetCargoBayComponent();
    // Without a hold the list is emptied, and the load bar and transfer text are left as they
    // were.
    if (!hold) {
        ItemList->ClearActiveItems();
        return;
    }
    RefreshTransferDisplay(transferData);
    ItemList->SetItems(ShipCargoItemList::GetCargoItems(*hold));
}

void CargoTransferUnitController::RefreshTransferDisplay(const std::optional<CargoTransferData>& transferData) {
    // The bar previews the load after the transfer: a hold at 120 that gives up 10 items of volume
    // 2 shows 100 as expected.
    float expected = GetCargoUsage();
    if (transferData && transferData->Item) {
        expected += GetTransferLoad(*transferData);
        if (TransferText) TransferText->SetText(GetTransferText(GetTransferUnits(*transferData)));
    } else if (TransferText) {
        TransferText->SetText("-");
    }
    CargoUsageSlider->SetUnit(unit);
    CargoUsageSlider->ExpectedCargoUsage = expected;
    CargoUsageSlider->Refresh();
}

// Answers for this side alone. An amount of zero counts as no transfer, and so does a side without
// a hold.
bool CargoTransferUnitController::CanDoTransfer(const CargoTransferData& transferData) const {
    const Ref<CargoBayComponent> hold = GetCargoBayComponent();
    if (!transferData.Item || !transferData.Item->cargoClass || transferData.TransferUnits == 0 || !hold) return false;
    return hold->CanChangeCargo(*transferData.Item->cargoClass, GetTransferUnits(transferData));
}

void CargoTransferUnitController::DoTransfer(const CargoTransferData& transferData) {
    const Ref<CargoBayComponent> hold = GetCargoBayComponent();
    if (hold && transferData.Item && transferData.Item->cargoClass)
        hold->AddToCargoIfFits(*transferData.Item->cargoClass, GetTransferUnits(transferData));
}

// The steps

void CargoTransferButton::OnCreated() {
    // A screen that was assigned beforehand is kept; otherwise the nearest one above the button is
    // used.
    if (!TransferScreen) TransferScreen = GetComponentInParent<CargoTransferScreen>();
    if (const Ref<Button> button = GetObject().GetComponent<Button>()) button->Clicked.Subscribe(*this, &Self::OnClick);
}

void CargoTransferButton::OnClick() {
    if (TransferScreen) TransferScreen->AddToTransfer(TransferQuantity);
}

// The screen

void CargoTransferScreen::SetUnits(Ref<Unit> left, Ref<Unit> right) {
    LeftTransferController->SetUnit(left);
    RightTransferController->SetUnit(right);
}

void CargoTransferScreen::awake() {
    EngineScreen::awake();
    // The handler captures side by value because the braced list it comes from is gone after the
    // loop.
    for (const Ref<CargoTransferUnitController>& side : {LeftTransferController, RightTransferController})
        side->ItemList->SelectedItemChanged.Subscribe(*this,
                                                      [this, side](auto&, auto, auto) { OnSelectionChanged(*side); });
    TransferButton->Clicked.Subscribe(*this, &Self::TransferButtonOnClick);
    ClearTransferButton->Clicked.Subscribe(*this, &Self::ClearTransferButtonClick);
}

void CargoTransferScreen::OnSelectionChanged(CargoTransferUnitController& changed) {
    // Selection events that the screen causes itself, while relisting or clearing the other list,
    // must not alter the pending transfer.
    if (isRelisting) return;
    CargoTransferUnitController& other =
        &changed == LeftTransferController.Get() ? *RightTransferController : *LeftTransferController;
    // A newly chosen row starts again at zero units, and the other list is cleared so that one
    // side at most holds the selection.
    if (const std::shared_ptr<CargoBayItem> item = changed.ItemList->GetFirstSelectedItem()) {
        currentItem = CargoTransferData{item, 0};
        selectedSide = &changed;
        isRelisting = true;
        other.ItemList->ClearSelection();
        // A deselection drops the pending transfer when neither list has a selected row; if the
        // other side still has one, the transfer stays.
        isRelisting = false;
    } else if (!other.ItemList->GetFirstSelectedItem()) {
        currentItem.reset();
        selectedSide = nullptr;
    }
    RefreshTransferDisplay();
}

void CargoTransferScreen::AddToTransfer(int count) {
    if (count == 0 || !currentItem) return;
    currentItem->TransferUnits += count;
    // Clamping comes after the step, so a large step means "as many as there are" instead of being
    // refused.
    ClampTransferQuantity();
    RefreshTransferDisplay();
}

void CargoTransferScreen::ClampTransferQuantity() {
    if (!currentItem || !currentItem->Item || !currentItem->Item->cargoClass) return;
    const CargoClass& cargo = *currentItem->Item->cargoClass;
    const Ref<CargoBayComponent> left = LeftTransferController->GetCargoBayComponent();
    const Ref<CargoBayComponent> right = RightTransferController->GetCargoBayComponent();
    const int onLeft = left ? left->GetCountOf(cargo) : 0;
    const int onRight = right ? right->GetCountOf(cargo) : 0;
    // Positive units leave the left hold and negative ones leave the right. With 30 on the left
    // and 5 on the right the range is -5 to 30, so a step of +50 from zero ends at 30. A missing
    // hold counts as 0.
    currentItem->TransferUnits = std::clamp(currentItem->TransferUnits, -onRight, onLeft);
}

// Both holds must accept their side of the change, since one has to give what the other takes.
bool CargoTransferScreen::CanDoTransfer() const {
    return currentItem && currentItem->Item && LeftTransferController->CanDoTransfer(*currentItem) &&
           RightTransferController->CanDoTransfer(*currentItem);
}

void CargoTransferScreen::TransferButtonOnClick() {
    // Checked again at the click, because the button's state dates from the last update and the
    // holds may have changed since.
    if (CanDoTransfer()) DoTransfer();
}

void CargoTransferScreen::ClearTransferButtonClick() {
    currentItem.reset();
    selectedSide = nullptr;
    Refresh();
}

// Needs a pending transfer that CanDoTransfer has accepted: currentItem is dereferenced unchecked,
// and nothing here takes back one side if the other does not go through.
void CargoTransferScreen::DoTransfer() {
    LeftTransferController->DoTransfer(*currentItem);
    RightTransferController->DoTransfer(*currentItem);
    Refresh();
}

void CargoTransferScreen::RefreshTransferDisplay() {
    LeftTransferController->RefreshTransferDisplay(currentItem);
    RightTransferController->RefreshTransferDisplay(currentItem);
}

void CargoTransferScreen::refresh() {
    EngineScreen::refresh();
    // Replacing the rows can change the selection, and without the flag OnSelectionChanged could
    // drop the pending transfer before KeepSelection restores it.
    isRelisting = true;
    LeftTransferController->Refresh(std::nullopt);
    RightTransferController->Refresh(std::nullopt);
    isRelisting = false;
    KeepSelection();
    RefreshTransferDisplay();
    // These times mark the state the lists now show. HoldsChanged compares against them, so
    // without the update one change would cause a refresh on every frame.
    if (const Ref<CargoBayComponent> left = LeftTransferController->GetCargoBayComponent())
        leftSideLastCargoBayChangedTime = left->GetLastChangedTime();
    if (const Ref<CargoBayComponent> right = RightTransferController->GetCargoBayComponent())
        rightSideLastCargoBayChangedTime = right->GetLastChangedTime();
}

// The lists are made anew on every refresh: the current cargo stays chosen in its list while that still holds it.
void CargoTransferScreen::KeepSelection() {
    if (!currentItem || !selectedSide || !currentItem->Item) return;
    for (const std::shared_ptr<CargoBayItem>& row : selectedSide->ItemList->GetActiveItems()) {
        // Rows are matched by cargo class, as the rebuilt list may hold new row objects for the
        // same cargo. Just the item is swapped, so the pending amount survives the refresh.
        if (row->cargoClass != currentItem->Item->cargoClass) continue;
        currentItem->Item = row;
        isRelisting = true;
        selectedSide->ItemList->SetFirstSelectedItem(row);
        isRelisting = false;
        return;
    }
}

bool CargoTransferScreen::TooFarFromTarget() const {
    const Ref<Unit> left = LeftTransferController->GetUnit(), right = RightTransferController->GetUnit();
    // A missing unit is not "too far"; UnitsInvalid deals with that case. A distance exactly at
    // the maximum is still allowed.
    if (!left || !right || GetEng()->GetGameSettings().CanTransferCargoFromAnyDistance) return false;
    return Distance(left->GetSectorPosition(), right->GetSectorPosition()) >
           GetEng()->GetGameSettings().MaxTransferCargoDistance;
}

bool CargoTransferScreen::UnitsInvalid() const {
    for (const Ref<CargoTransferUnitController>& side : {LeftTransferController, RightTransferController}) {
        const Ref<Unit> unit = side ? side->GetUnit() : nullptr;
        if (!unit || !unit->CalculateIsValidAndNotDestroyed()) return true;
    }
    return false;
}

// Needs both holds, so a side without one never triggers a refresh from here.
bool CargoTransferScreen::HoldsChanged() const {
    const Ref<CargoBayComponent> left = LeftTransferController->GetCargoBayComponent();
    const Ref<CargoBayComponent> right = RightTransferController->GetCargoBayComponent();
    return left && right &&
           (left->GetLastChangedTime() > leftSideLastCargoBayChangedTime ||
            right->GetLastChangedTime() > rightSideLastCargoBayChangedTime);
}

void CargoTransferScreen::update() {
    EngineScreen::update();
    if (!IsCurrentScreen()) return;
    // Without a screen to go back to, the player stays here and gets no message.
    if (TooFarFromTarget() && GetBackTarget()) {
        UIController::Instance()->QuickMsg->AddMessage("Too far from target");
        NavigateBack();
        return;
    }
    if (NavigateBackWhenUnitInvaild && UnitsInvalid() && GetBackTarget()) {
        const Ref<Unit> own = GetEng()->GetPlayerUnit();
        // The message is for a lost target, so it is left out when the player's own unit is gone.
        if (own && own->CalculateIsValidAndNotDestroyed())
            UIController::Instance()->QuickMsg->AddMessage("Cargo transfer target lost");
        NavigateBack();
        return;
    }
    ClearTransferButton->SetInteractable(currentItem && currentItem->TransferUnits != 0);
    TransferButton->SetInteractable(CanDoTransfer());
    // The step buttons need just a chosen cargo, even at zero units. Inactive buttons are included
    // so that they have the right state when shown.
    for (const Ref<SceneObject>& group : {TransferLeftButtonsRoot, TransferRightButtonsRoot})
        for (const Ref<Button>& button : group->GetComponentsInChildren<Button>(Inactive::Include))
            button->SetInteractable(static_cast<bool>(currentItem));
    if (HoldsChanged()) Refresh();
}
