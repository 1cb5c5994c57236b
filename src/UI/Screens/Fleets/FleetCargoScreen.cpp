/*
 * Sums the cargo of a fleet's ships per class, lists it, and lets the player eject some of the
 * selected class. refresh() is the central path: it rebuilds the list from the ships' bays,
 * restores the selection and redraws the details. Slider moves and selection changes redraw just
 * the parts that depend on them. update() rebuilds when a bay has changed later than the time
 * stored by the last refresh(). The selected class is not kept in a field; GetSelectedClass()
 * reads it from the list whenever it is needed.
 */
#include "UI/Screens/Fleets/FleetCargoScreen.h"

#include <algorithm>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

DESCRIBE(FleetCargoScreen) {
    schema
        .Fields(REQUIRED(ItemList), REQUIRED(CargoUsageSlider), REQUIRED(UnitNameText), REQUIRED(InfoRoot),
                REQUIRED(SelectedLabel), REQUIRED(CargoIconImage), REQUIRED(ShipCargoText), REQUIRED(EjectCargoRoot),
                REQUIRED(EjectCargoSlider), REQUIRED(EjectCargoQuantityLabel), REQUIRED(EjectButton),
                REQUIRED(InfoButton), REQUIRED(PricesButton), FIELD(NavigateBackWhenSourceInvaild))
        .Actions(ACTION(EjectSelectedQuantity), ACTION(ShowCargoInfo), ACTION(ShowPrices));
}

namespace {

// The fleet's cargo summed per class, largest load first.
ShipCargoItemList::Items GetCargoItems(const Fleet& fleet) {
    ShipCargoItemList::Items items;
    for (const Ref<Unit>& unit : fleet.GetUnits()) {
        const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr;
        if (!bay) continue;
        for (const CargoBayItem& cargo : bay->GetCargoItems()) {
            // Entries without a class or without stock are left out, so they never produce a row.
            if (!cargo.cargoClass || cargo.Quantity <= 0) continue;
            // Matched by class across ships: 30 in one ship and 20 in another become one row of
            // 50.
            const auto found =
                std::ranges::find_if(items, [&](auto& item) { return item->cargoClass == cargo.cargoClass; });
            // The first entry of a class is cloned, so later additions change the screen's own
            // item and not the one in a ship's bay.
            if (found != items.end())
                (*found)->Quantity += cargo.Quantity;
            else
                items.push_back(std::make_shared<CargoBayItem>(cargo.Clone()));
        }
    }
    // Sorting has to wait until the sums are complete, or ships read later could still change the
    // ranking. Being stable, it leaves classes of equal load in the order the ships yielded them.
    std::ranges::stable_sort(items, [](auto& a, auto& b) { return a->GetLoad() > b->GetLoad(); });
    return items;
}

}  // namespace

void FleetCargoScreen::awake() {
    EngineScreen::awake();
    // The slider affects nothing but the quantity, so the label alone is redrawn.
    EjectCargoSlider->ValueChanged.Subscribe(*this, [this](float) {
        if (sourceFleet) RefreshEjectQuantityLabel();
    });
    EjectButton->Clicked.Subscribe(*this, &Self::EjectSelectedQuantity);
    InfoButton->Clicked.Subscribe(*this, &Self::ShowCargoInfo);
    PricesButton->Clicked.Subscribe(*this, &Self::ShowPrices);
    // RefreshSelected() does not touch the prices button, so that one is updated separately.
    ItemList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto&&, auto&&) {
        RefreshSelected();
        RefreshPricesButton();
    });
}

void FleetCargoScreen::onEnable() {
    EngineScreen::onEnable();
    // At 1 the quantity equals the whole stock, so each time the screen is enabled it starts by
    // offering everything for ejection.
    EjectCargoSlider->SetValue(1);
}

bool FleetCargoScreen::SourceInvalid() const { return !sourceFleet || !sourceFleet->IsValid(); }

// Null when nothing is selected; the callers use that as their test for an empty selection.
Ref<CargoClass> FleetCargoScreen::GetSelectedClass() const {
    const std::shared_ptr<CargoBayItem> item = ItemList->GetFirstSelectedItem();
    return item ? item->cargoClass : nullptr;
}

void FleetCargoScreen::refresh() {
    if (!EngineKVO::Instance() || !sourceFleet) return;
    Fleet& fleet = *sourceFleet;
    // Read before SetItems(): GetCargoItems() creates new item objects on each call, so the old
    // selection can be found again only by its class.
    const Ref<CargoClass> selected = GetSelectedClass();
    ItemList->SetItems(GetCargoItems(fleet));
    // The selection follows its cargo.
    for (const std::shared_ptr<CargoBayItem>& item : ItemList->GetActiveItems())
        if (selected && item->cargoClass == selected) ItemList->SetFirstSelectedItem(item);
    CargoUsageSlider->Refresh(fleet.CalculateCargoUsage(), fleet.CalculateTotalCargoCapacity());
    // Needed even if the same class stays selected, because the quantities behind the texts may
    // have changed.
    RefreshSelected();
    UnitNameText->SetText("Fleet cargo - " + fleet.GetFriendlyNameNoPrefix(false));
    // From here on update() reacts only to a bay change later than this one.
    lastCargoBayChangeTime = GetLastCargoBayChangeTime();
    RefreshPricesButton();
}

void FleetCargoScreen::RefreshPricesButton() {
    const Ref<CargoClass> selected = GetSelectedClass();
    // ShowPrices() repeats this test, so the two conditions must be changed together.
    PricesButton->SetInteractable(selected && !selected->IsReserved);
}

void FleetCargoScreen::RefreshSelected() {
    const Ref<CargoClass> selected = GetSelectedClass();
    InfoRoot->SetActive(static_cast<bool>(selected));
    EjectCargoRoot->SetActive(static_cast<bool>(selected));
    if (selected) {
        SelectedLabel->SetText(selected->ClassName);
        const Ref<EngineResources> resources = EngineKVO::Instance()->engineResources;
        // Without resources the sprite is set to null, so the icon of the previously selected
        // class does not stay.
        CargoIconImage->SetSprite(resources ? resources->GetCargoSpriteOrDefault(selected) : nullptr);
        RefreshEjectQuantityLabel();
    }
    // Outside the branch on purpose: with no selection the text has to fall back to a dash.
    RefreshShipCargoText();
}

// The newest change time among the fleet's bays. It stays 0 when there is no fleet or no ship has
// a bay.
float FleetCargoScreen::GetLastCargoBayChangeTime() const {
    float latest = 0;
    if (!sourceFleet) return latest;
    for (const Ref<Unit>& unit : sourceFleet->GetUnits())
        if (const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr)
            latest = std::max(latest, bay->GetLastChangedTime());
    return latest;
}

// One line per listed ship with its count of the selected class, or a dash when there is no
// selection, no fleet or no holder.
std::string FleetCargoScreen::GetShipCargoText() const {
    const Ref<CargoClass> selected = GetSelectedClass();
    if (!selected || !sourceFleet) return "-";
    std::vector<std::pair<Ref<Unit>, int>> holders;
    for (const Ref<Unit>& unit : sourceFleet->GetUnits()) {
        if (holders.size() >= MostShipsListed) break;
        const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
        const int count = holder ? holder->GetCargoCountOf(*selected) : 0;
        if (count > 0) holders.emplace_back(unit, count);
    }
    if (holders.empty()) return "-";
    std::ranges::stable_sort(holders, [](auto& a, auto& b) { return a.second > b.second; });
    std::vector<std::string> lines;
    for (const auto& [unit, count] : holders)
        lines.push_back(UnitExtensions::GetFriendlyName(*unit, true) + " x " +
                        TextFormattingHelper::FormatNumber(count));
    return Strings::Join(lines, "<br>");
}

void FleetCargoScreen::RefreshShipCargoText() { ShipCargoText->SetText(GetShipCargoText()); }

// Maps the slider onto 1 to count, so that at least one unit is offered while there is stock. With
// 11 units a slider at 0.5 gives 1 + round(0.5 * 10) = 6, at 0 it gives 1 and at 1 it gives 11.
// With no stock low is 0 and so is the result.
int FleetCargoScreen::GetEjectCargoQuantity() const {
    const Ref<CargoClass> selected = GetSelectedClass();
    if (!selected || !sourceFleet) return 0;
    const int count = FleetExtensions::GetCargoCountOf(*sourceFleet, *selected);
    const int low = std::min(count, 1);
    const float share = EjectCargoSlider->GetValue() * static_cast<float>(count - low);
    return low + RoundToInt(share);
}

void FleetCargoScreen::RefreshEjectQuantityLabel() {
    EjectCargoQuantityLabel->SetText(TextFormattingHelper::FormatNumber(GetEjectCargoQuantity()));
}

void FleetCargoScreen::EjectSelectedQuantity() {
    const Ref<CargoClass> selected = GetSelectedClass();
    // Fixed once before the loop: ejecting lowers the fleet's count, so asking again midway would
    // give a different figure.
    int remaining = GetEjectCargoQuantity();
    if (!selected || !sourceFleet || remaining <= 0) return;
    for (const Ref<Unit>& unit : sourceFleet->GetUnits()) {
        if (remaining <= 0) break;
        const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr;
        const int held = bay ? bay->GetCountOf(*selected) : 0;
        if (held <= 0) continue;
        // Ships are emptied in fleet order until the amount is reached. To eject 10 from ships
        // holding 6 and 7, the first gives 6 and the second 4.
        const int taken = std::min(held, remaining);
        bay->EjectCargo(*selected, taken, true);
        remaining -= taken;
    }
    // Updates the totals at once and stores the new change time, so update() need not rebuild for
    // this ejection.
    refresh();
}

void FleetCargoScreen::ShowCargoInfo() {
    if (const Ref<CargoClass> selected = GetSelectedClass()) ScreenNavigatorExtensions::ShowCargoInfoScreen(selected);
}

void FleetCargoScreen::ShowPrices() {
    if (const Ref<CargoClass> selected = GetSelectedClass(); selected && !selected->IsReserved)
        ScreenNavigatorExtensions::ShowCargoPricesScreen(selected);
}

// The invalid fleet is handled first, and the return keeps the rest of the frame from reading its
// bays. Leaving also requires a back target, otherwise the screen stays open.
void FleetCargoScreen::update() {
    if (NavigateBackWhenSourceInvaild && SourceInvalid() && GetBackTarget()) {
        const Ref<Unit> player = EngineKVO::Instance()->GetLocalUnit();
        // The message is skipped when the player's own unit is missing or destroyed; the screen is
        // left either way.
        if (player && player->IsValidAndNotDestroyed())
            UIController::Instance()->QuickMsg->AddMessage("Lost contact with target");
        NavigateBack();
        return;
    }
    if (sourceFleet && GetLastCargoBayChangeTime() > lastCargoBayChangeTime) refresh();
}
