/*
 * Offers a cargo transfer between one unit and the others of its faction in the same docking tree.
 * The button state and the click use the same search, which climbs to the top of the tree and
 * walks down through the hangars. Its result is built anew on each call and not kept, so Refresh
 * must run again after docking changes for the button to follow them.
 */
#include "UI/Screens/CargoTransfer/DynamicCargoTransferButtonController.h"

#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Pickers/UnitPickerScreen.h"

DESCRIBE(DynamicCargoTransferButtonController) { schema.Actions(ACTION(OnClick)); }

void DynamicCargoTransferButtonController::OnCreated() {
    button = GetComponent<Button>();
    if (button) button->Clicked.Subscribe(*this, &Self::OnClick);
}

void DynamicCargoTransferButtonController::Refresh() {
    if (button) button->SetInteractable(ShouldShowCargoTransferButton());
}

// The null test has to come first, because the later terms dereference the unit.
bool DynamicCargoTransferButtonController::ShouldShowCargoTransferButton() const {
    return TransferringUnit && TransferringUnit->IsValidAndNotDestroyed() && TransferringUnit->IsOwnedByPlayer() &&
           !GetCargoTransferTargetUnits(*TransferringUnit).empty() && TransferringUnit->GetCargoBayComponent();
}

std::vector<Ref<Unit>> DynamicCargoTransferButtonController::GetCargoTransferTargetUnits(const Unit& transferringUnit) {
    std::vector<Ref<Unit>> targets;
    const Ref<Unit> root = transferringUnit.GetRootUnit();
    FindTransferTargetUnits(transferringUnit, root ? *root : transferringUnit, targets);
    return targets;
}

void DynamicCargoTransferButtonController::FindTransferTargetUnits(const Unit& transferringUnit,
                                                                   const Unit& unitToSearch,
                                                                   std::vector<Ref<Unit>>& targetList) {
    // A unit of another faction is not listed, but the walk still goes on into its hangar.
    if (&unitToSearch != &transferringUnit && unitToSearch.GetFaction() == transferringUnit.GetFaction())
        targetList.push_back(Ref<Unit>(const_cast<Unit*>(&unitToSearch)));
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(unitToSearch);
    if (!hangar || hangar->GetDockedUnitCount() < 1) return;
    const UnitHangar::UnitList docked = hangar->GetDockedShips();  // a copy: the walk must not follow later changes
    for (const Ref<UnitComponentHolder>& holder : docked)
        if (holder && holder->GetUnit()) FindTransferTargetUnits(transferringUnit, *holder->GetUnit(), targetList);
}

void DynamicCargoTransferButtonController::OnClick() {
    const Ref<Unit> unit = TransferringUnit;
    if (!unit || !unit->IsValidAndNotDestroyed()) return;
    const std::vector<Ref<Unit>> targets = GetCargoTransferTargetUnits(*unit);
    if (targets.empty()) return;
    // Say station S holds A and B, all of one faction: a transfer from A finds S and B, so the
    // player picks. If B belongs to another faction, only S is left, and as it is A's dock the
    // picker is skipped.
    if (targets.size() == 1 && targets.front() == UnitExtensions::GetDockUnit(*unit)) {
        ScreenNavigatorExtensions::ShowCargoTransferScreen(unit, targets.front());
        return;
    }
    ScreenNavigatorExtensions::ShowUnitPickerScreen(
        targets, unit->GetSector(), false,
        [unit](UnitPickerScreen&, bool picked, std::shared_ptr<UnitPickerItem> item) {
            // The pick can come well after the click, so the captured unit is tested again.
            if (picked && item && item->unit && unit && unit->IsValidAndNotDestroyed())
                ScreenNavigatorExtensions::ShowCargoTransferScreen(unit, item->unit);
        },
        "Cargo Transfer With...", false);
}
