/*
 * Shows the hold of sourceUnit and lets the player eject, deploy or look up the selected cargo. A
 * refresh rebuilds the list and notes when the hold last changed; update compares that time on
 * each frame and refreshes once the hold has moved on. The selected row drives the panel beside
 * the list, where the slider holds a share of the stack instead of a number of pieces. Deploying
 * runs through its checks first, then looks for a free position and leaves the screen.
 */
#include "UI/Screens/Cargo/UnitCargoScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Cargo/DeployableUnitCargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Scalar.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

DESCRIBE(UnitCargoScreen) {
    schema
        .Fields(REQUIRED(CargoIconImage), REQUIRED(UnitNameText), REQUIRED(DeployButton), REQUIRED(CargoUsageSlider),
                REQUIRED(EjectButton), REQUIRED(EjectCargoQuantityLabel), REQUIRED(EjectCargoRoot),
                REQUIRED(EjectCargoSlider), REQUIRED(InfoButton), REQUIRED(InfoRoot), REQUIRED(ItemList),
                REQUIRED(PricesButton), REQUIRED(SelectedLabel), FIELD(NavigateBackWhenUnitInvaild))
        .Actions(ACTION(EjectSelectedQuantity), ACTION(DeployCargo), ACTION(ShowPrices), ACTION(ShowCargoInfo));
}

namespace {

// Looks for the component on the cargo class's own object, not on its related prefab. Null means
// that the cargo cannot be deployed.
Ref<DeployableUnitCargoClass> DeployableOf(const CargoClass& cargoClass) {
    return cargoClass.GetObject().GetComponent<DeployableUnitCargoClass>();
}

}  // namespace

void UnitCargoScreen::awake() {
    EngineScreen::awake();
    EjectCargoSlider->ValueChanged.Subscribe(*this, [this](float) {
        // The slider can report a change before a unit has been set, when there is no hold to take
        // a share of.
        if (sourceUnit) RefreshEjectQuantity();
    });
    EjectButton->Clicked.Subscribe(*this, &Self::EjectSelectedQuantity);
    InfoButton->Clicked.Subscribe(*this, &Self::ShowCargoInfo);
    PricesButton->Clicked.Subscribe(*this, &Self::ShowPrices);
    DeployButton->Clicked.Subscribe(*this, &Self::DeployCargo);
    ItemList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto&&, auto&&) { RefreshSelectedItemInfo(); });
}

void UnitCargoScreen::onEnable() {
    EngineScreen::onEnable();
    // Each opening starts with the whole stack on offer, since a share of 1 comes out as the full
    // count.
    EjectCargoSlider->SetValue(1);
}

Ref<CargoClass> UnitCargoScreen::GetSelectedClass() const {
    const std::shared_ptr<CargoBayItem> item = ItemList->GetFirstSelectedItem();
    return item ? item->cargoClass : nullptr;
}

bool UnitCargoScreen::UnitsInvalid() const { return !sourceUnit || !sourceUnit->IsValidAndNotDestroyed(); }

// A docked unit may eject only if the game settings allow it.
bool UnitCargoScreen::CanEjectCargo() const {
    return sourceUnit && (!sourceUnit->IsDocked() || GameSettings::Current().CanEjectCargoWhileDocked);
}

bool UnitCargoScreen::IsSelectedItemDeployable() const {
    const Ref<CargoClass> selected = GetSelectedClass();
    return selected && DeployableOf(*selected);
}

void UnitCargoScreen::refresh() {
    EngineScreen::refresh();
    if (!EngineKVO::Instance() || !sourceUnit) return;
    Unit& unit = *sourceUnit;
    const Ref<CargoBayComponent> bay = unit.GetCargoBayComponent();
    // A unit without a cargo bay gets an empty list, which also drops the rows of a unit shown
    // before.
    ItemList->SetItems(bay ? ShipCargoItemList::GetCargoItems(*bay) : ShipCargoItemList::Items{});
    CargoUsageSlider->RefreshFromCargoBayComponent(bay);
    // Has to follow SetItems, because the selection it reads comes from the list.
    RefreshSelectedItemInfo();
    UnitNameText->SetText(UnitExtensions::GetFriendlyName(unit, false));
    // Notes the state just drawn, so that update does not refresh again for the same change.
    if (bay) lastCargoBayChangeTime = bay->GetLastChangedTime();
}

// Runs on every change of selection too, so that the prices button never keeps the state of the last row.
void UnitCargoScreen::RefreshSelectedItemInfo() {
    const Ref<CargoClass> selected = GetSelectedClass();
    PricesButton->SetInteractable(selected && !selected->IsReserved);
    InfoRoot->SetActive(static_cast<bool>(selected));
    if (selected) {
        // Depends on the kind of cargo alone. Being docked, cloaked or too close to something is
        // tested on the click, so that the player is told the reason.
        DeployButton->SetInteractable(IsSelectedItemDeployable());
        SelectedLabel->SetText(selected->ClassName);
        const Ref<EngineResources> resources = EngineKVO::Instance() ? EngineKVO::Instance()->engineResources : nullptr;
        CargoIconImage->SetSprite(resources ? resources->GetCargoSpriteOrDefault(selected) : nullptr);
    }
    EjectCargoRoot->SetActive(selected && CanEjectCargo());
    if (selected) RefreshEjectQuantity();
}

void UnitCargoScreen::RefreshEjectQuantity() {
    EjectCargoQuantityLabel->SetText(TextFormattingHelper::FormatNumber(GetEjectCargoQuantity()));
}

int UnitCargoScreen::GetEjectCargoQuantity() const {
    const Ref<CargoClass> selected = GetSelectedClass();
    if (!selected || !sourceUnit) return 0;
    const int count = UnitExtensions::GetCargoCountOf(*sourceUnit, *selected);
    const int least = std::min(count, 1);
    const float share = EjectCargoSlider->GetValue() * static_cast<float>(count - least);
    // In single precision a large hold's share can round above what is left of it (2^31 - 2 becomes 2^31), so the sum
    // is taken in 64 bits and held to the hold.
    return static_cast<int>(std::min<int64_t>(least + int64_t{RoundToInt(share)}, count));
}

void UnitCargoScreen::EjectSelectedQuantity() {
    const Ref<CargoClass> selected = GetSelectedClass();
    // Taken before the ejection, as it is worked out from the count still in the hold.
    const int quantity = GetEjectCargoQuantity();
    const Ref<CargoBayComponent> bay = sourceUnit ? sourceUnit->GetCargoBayComponent() : nullptr;
    if (!selected || quantity <= 0 || !bay) return;
    bay->EjectCargo(*selected, quantity, true);

    // Asked of the hold again instead of subtracted, so the row shows what is really left whatever
    // the ejection removed.
    const int count = bay->GetCountOf(*selected);
    const std::shared_ptr<CargoBayItem> item = ItemList->GetFirstSelectedItem();
    // A used-up cargo has to lose its row, which takes a full rebuild of the list.
    if (count <= 0 || !item) {
        Refresh();
        return;
    }
    // The row and the hold's figure take what is left in place; the change is then taken as seen, so the frame's
    // own check does not rebuild the list under the player's selection.
    item->Quantity = count;
    if (const auto row = ItemList->GetSelectedUIItem()) row->Refresh();
    CargoUsageSlider->RefreshFromCargoBayComponent(bay);
    lastCargoBayChangeTime = bay->GetLastChangedTime();
    // The slider keeps its share while the stack shrinks, so the amount must be worked out anew:
    // at 0.5, 103 pieces offer 52, and the 51 then left offer 26.
    RefreshSelectedItemInfo();
}

// The radius sits at the end of a chain from component to prefab to unit class to display data; a
// missing link gives 0.
float UnitCargoScreen::GetDeployableRadius(const CargoClass& cargoClass) {
    const Ref<DeployableUnitCargoClass> deployable = DeployableOf(cargoClass);
    const Ref<Unit> prefab = deployable ? deployable->GetUnitPrefab() : nullptr;
    const Ref<UnitClass> unitClass = prefab ? prefab->GetUnitClass() : nullptr;
    return unitClass && unitClass->DisplayData ? unitClass->DisplayData->Radius : 0;
}

// The first test that fails decides the message. False with an empty message means that there is
// nothing to deploy or nowhere to do it, and DeployCargo then stays silent.
bool UnitCargoScreen::CanDeployCargo(std::string& message) const {
    message.clear();
    const Ref<CargoClass> selected = GetSelectedClass();
    const Ref<DeployableUnitCargoClass> deployable = selected ? DeployableOf(*selected) : nullptr;
    if (!deployable || !sourceUnit || !sourceUnit->GetSector()) return false;
    const Unit& unit = *sourceUnit;
    if (unit.IsDocked()) {
        message = "Cannot deploy while docked";
        return false;
    }
    if (!unit.IsFullyDecloaked()) {
        message = "Cannot deploy while cloaked";
        return false;
    }
    const Ref<Unit> prefab = deployable->GetUnitPrefab();
    const Ref<UnitClass> kind = prefab ? prefab->GetUnitClass() : nullptr;
    // Only trade stations are tied to sectors with planets; other units go straight on to the test
    // for distance.
    if (kind && kind->unitType == UnitType::Station && kind->stationPurpose == StationPurpose::TradeStation &&
        !unit.GetSector()->HasPlanets()) {
        message = "Trade station can only be built in a Planet sector";
        return false;
    }
    Ref<Unit> blocking;
    // Tested at the ship's own position. On failure, blocking may name the unit in the way; if it
    // stays null, the message speaks of objects in general.
    if (deployable->CanDeploy(*unit.GetSector(), unit.GetSectorPosition(), blocking)) return true;
    message = blocking
                  ? Format("Cannot deploy - too close to \"{0}\"", UnitExtensions::GetFriendlyName(*blocking, false))
                  : "Cannot deploy - too close to objects";
    return false;
}

void UnitCargoScreen::DeployCargo() {
    std::string message;
    if (!CanDeployCargo(message)) {
        if (!message.empty())
            UIController::Instance()->ShowMessageBox(message, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
        return;
    }
    const Ref<CargoClass> selected = GetSelectedClass();
    const Ref<DeployableUnitCargoClass> deployable = selected ? DeployableOf(*selected) : nullptr;
    if (!deployable) return;
    // The check above has already established that the unit and its sector exist, so both are used
    // directly.
    Unit& unit = *sourceUnit;
    Sector& sector = *unit.GetSector();
    // Aims 50 units ahead of the ship; the finder then looks for a position from there where the
    // new unit's radius overlaps nothing in the mask.
    const Vector3 target = unit.GetSectorPosition() + unit.GetObject().GetForward() * 50.f;
    const Vector3 position = PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        sector, target, GetDeployableRadius(*selected), GameController::Instance()->NonOVerlappingUnitsMask, 4);
    deployable->DeployUnit(sector, position, sourceUnit);
    NavigateBack();
}

void UnitCargoScreen::ShowPrices() {
    if (const Ref<CargoClass> selected = GetSelectedClass()) ScreenNavigatorExtensions::ShowCargoPricesScreen(selected);
}

void UnitCargoScreen::ShowCargoInfo() {
    if (const Ref<CargoClass> selected = GetSelectedClass()) ScreenNavigatorExtensions::ShowCargoInfoScreen(selected);
}

void UnitCargoScreen::update() {
    EngineScreen::update();
    // Leaves only if there is a screen to go back to; otherwise the screen stays open without a
    // valid unit.
    if (NavigateBackWhenUnitInvaild && UnitsInvalid() && GetBackTarget()) {
        const Ref<Unit> player = EngineKVO::Instance() ? EngineKVO::Instance()->GetLocalUnit() : nullptr;
        // The message is for a player whose own ship is still there. If that is gone too, the
        // screen closes without it.
        if (player && player->IsValidAndNotDestroyed())
            UIController::Instance()->QuickMsg->AddMessage("Lost contact with target", 0);
        NavigateBack();
        // The screen is on its way out, so the hold of the lost unit is not looked at any more.
        return;
    }
    const Ref<CargoBayComponent> bay = sourceUnit ? sourceUnit->GetCargoBayComponent() : nullptr;
    // Refresh stores the newer time, so one change of the hold leads to one rebuild and not to one
    // per frame.
    if (bay && lastCargoBayChangeTime < bay->GetLastChangedTime()) Refresh();
}
