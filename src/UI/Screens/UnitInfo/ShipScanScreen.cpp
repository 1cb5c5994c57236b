/*
 * Shows what a scan reveals about one unit: pilot, orders, hull, cargo, components, docked ships,
 * factory and asteroid yield. Nearly all the work is in refresh, which reads the unit afresh,
 * shows the parts that apply to its type and hides or empties the others. The unit must be set
 * before refresh, as nothing is drawn without one. The sliders, lists and buttons are given their
 * source first and are then refreshed by hand.
 */
#include "UI/Screens/UnitInfo/ShipScanScreen.h"

#include <algorithm>

#include "Common/Units/ShipType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidClass.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/UIButtonColorSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/UnitWidgets.h"
#include "UI/Controls/Units/CapacitorSlider.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/Docked/DockedShipItemList.h"
#include "UI/Screens/Equipment/UnitComponentsScreen.h"
#include "UI/Screens/Factions/FactionContextButton.h"
#include "UI/Screens/ShipInfo/CargoFactoryLists.h"
#include "UI/Screens/UnitInfo/DockingBayButtonController.h"

// FactionRoot and PilotPortrait are optional, which is why refresh tests them before use.
DESCRIBE(ShipScanScreen) {
    schema
        .Fields(REQUIRED(FactionContextButton), FIELD(FactionRoot), REQUIRED(UnitRenderImage),
                REQUIRED(DockingBayButtonController), FIELD(PanelsRoot), FIELD(DefaultPanel), REQUIRED(TogglesRoot),
                REQUIRED(DockedShipsToggle), REQUIRED(FactoryToggle), REQUIRED(CargoToggle), REQUIRED(ComponentsToggle),
                REQUIRED(AsteroidToggle), REQUIRED(PilotRoot), REQUIRED(PilotText), FIELD(PilotPortrait),
                REQUIRED(CurrentOrderRoot), REQUIRED(PassengersLabelRoot), REQUIRED(PassengersLabel),
                REQUIRED(ShipNameLabel), REQUIRED(CargoItemList), REQUIRED(ComponentsList), REQUIRED(DockedShipsList),
                REQUIRED(CargoFactoryList), REQUIRED(UnitConditionController), REQUIRED(HullSliderRoot),
                REQUIRED(HullSlider), REQUIRED(CargoSliderRoot), REQUIRED(CargoSlider), REQUIRED(CapacitorSliderRoot),
                REQUIRED(CapacitorSlider), REQUIRED(CurrentOrderText), REQUIRED(AsteroidYieldLabel),
                REQUIRED(AsteroidYieldTypesLabel))
        .Actions(ACTION(FactionInfoButtonClick));
}

// Gives the full name with rank, followed by any extra information in brackets. A dash stands for
// a unit without components or without a pilot.
std::string ShipScanScreen::GetPilotText(const ::Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<Person> pilot = holder ? holder->GetPilotPerson() : nullptr;
    if (!pilot) return "-";
    std::string text = pilot->GetFullNameWithFullRank();
    const std::string extra = PersonExtensions::GetPilotExtraInfoText(*pilot);
    if (!extra.empty()) text += Format(" ({0})", extra);
    return text;
}

// Reads as count and capacity, so 3 passengers in a ship for 10 give "3 / 10".
std::string ShipScanScreen::GetPassengersText() const {
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    if (!holder) return "-";
    return Format("{0} / {1}", holder->GetPassengerCount(), holder->GetPassengerCapacity());
}

std::string ShipScanScreen::GetAsteroidYieldTypes(const Asteroid& asteroid) {
    if (!asteroid.asteroidClass || asteroid.asteroidClass->AsteroidYieldItems.empty()) return "-";
    // A copy, because the sort below would otherwise reorder the list held by the asteroid class,
    // which other asteroids may share.
    std::vector<AsteroidYieldItem> items = asteroid.asteroidClass->AsteroidYieldItems;
    const auto nameOf = [](const AsteroidYieldItem& item) {
        return item.cargoClass ? item.cargoClass->ClassName : std::string("-");
    };
    // A single kind is the whole yield, so its name is given without a percentage.
    if (items.size() == 1) return nameOf(items[0]);
    float total = 0;
    for (const AsteroidYieldItem& item : items) total += item.Weight;
    // Largest share first; the stable sort leaves kinds of equal weight in the order of the class.
    // Weights of 1 and 3 add up to 4, so the second kind is listed first with a share of 0.75,
    // then the first with 0.25.
    std::ranges::stable_sort(items, std::greater<>(), &AsteroidYieldItem::Weight);
    std::string text;
    for (const AsteroidYieldItem& item : items) {
        if (!text.empty()) text += ", ";
        // A class whose weights are all zero has no shares to show.
        text += Format("{0} {1:P0}", nameOf(item), total > 0 ? item.Weight / total : 0.f);
    }
    return text;
}

// An asteroid opens on its yield; any other unit, or none at all, opens on cargo.
Ref<Toggle> ShipScanScreen::GetDefaultToggleOn() const {
    return unit && unit->GetUnitType() == UnitType::Asteroid ? AsteroidToggle : CargoToggle;
}

void ShipScanScreen::FactionInfoButtonClick() {
    if (unit) ScreenNavigatorExtensions::ShowFactionsScreen(unit->GetFaction());
}

void ShipScanScreen::awake() {
    EngineScreen::awake();
    UnitConditionController->SetEnabled(false);  // driven by each refresh instead
}

void ShipScanScreen::refresh() {
    EngineScreen::refresh();
    // Without a unit the widgets keep whatever they showed before.
    if (!unit) return;
    Unit& scanned = *unit;
    const Ref<UnitClass> unitClass = scanned.GetUnitClass();
    const UnitType type = scanned.GetUnitType();
    const bool shipOrStation = type == UnitType::Ship || type == UnitType::Station;
    // Orders and pilot are shown for ships of the normal type only; stations, asteroids and other
    // ship types hide both sections.
    const bool normalShip = type == UnitType::Ship && unitClass && unitClass->shipType == ShipType::Normal;
    CurrentOrderRoot->SetActive(normalShip);
    PilotRoot->SetActive(normalShip);
    if (normalShip) {
        CurrentOrderText->SetText(
            OrdersHelper::GetOrdersTextAndFleetStatus(scanned, EngineKVO::Instance()->GetLocalFaction()));
        PilotText->SetText(GetPilotText(scanned));
        if (PilotPortrait) {
            const Ref<UnitComponentHolder> holder = scanned.GetComponents();
            // Null is passed on when there is no pilot, so the portrait is told about the change
            // instead of being skipped.
            PilotPortrait->ShowPerson(holder ? holder->GetPilotPerson() : nullptr);
        }
    }
    ShipNameLabel->SetText(UnitExtensions::GetFriendlyName(scanned, false));

    // Being destructible is not enough: an asteroid gets no hull slider even if it can be
    // destroyed.
    const bool hull = scanned.GetDestructable() && shipOrStation;
    HullSliderRoot->SetActive(hull);
    if (hull) {
        HullSlider->unit = unit;
        HullSlider->Refresh();
    }
    const Ref<UnitComponentHolder> holder = scanned.GetComponents();
    // A unit with no room for passengers hides the label, so "0 / 0" never appears.
    const bool carries = holder && holder->GetPassengerCapacity() > 0;
    PassengersLabelRoot->SetActive(carries);
    if (carries) PassengersLabel->SetText(GetPassengersText());
    // The holder decides on both tabs: a unit without components offers neither the components nor
    // the cargo tab.
    SetShown(ComponentsToggle, static_cast<bool>(holder));
    SetShown(CargoToggle, static_cast<bool>(holder));
    const Ref<CargoBayComponent> hold = holder ? scanned.GetCargoBayComponent() : nullptr;
    CargoSliderRoot->SetActive(static_cast<bool>(hold));
    if (hold) {
        CargoSlider->RefreshFromCargoBayComponent(hold);
        const UIButtonColorSettings& colours = *GameSettings::Current().UIButtonColors;
        // The cargo tab stays usable when the hold is empty; only its text colour tells the player
        // so.
        SelectableExtensions::SetTextColor(
            *CargoToggle, UnitExtensions::HasAnyCargo(scanned) ? colours.DefaultTextColor : colours.NoItemsTextColor);
    }
    const bool capacitor = holder && holder->Capacitor;
    CapacitorSliderRoot->SetActive(capacitor);
    if (capacitor) {
        // The slider reads its own Capacitor, so that must be assigned before the refresh.
        CapacitorSlider->Capacitor = holder->Capacitor;
        CapacitorSlider->Refresh();
    }
    SetShown(UnitConditionController, shipOrStation);
    if (shipOrStation) {
        // The controller was disabled in awake and does not run by itself, so it is given the unit
        // and ticked once here.
        UnitConditionController->SetLocalUnit(unit);
        UnitConditionController->Tick();
    }
    if (unitClass) UnitRenderImage->SetSprite(unitClass->GetRenderSprite());
    // Asked for again without the holder condition used for the slider. The else branch empties
    // the list, so cargo from a previously scanned unit does not stay on show.
    if (const Ref<CargoBayComponent> cargo = scanned.GetCargoBayComponent())
        CargoItemList->SetItems(ShipCargoItemList::GetCargoItems(*cargo));
    else
        CargoItemList->ClearActiveItems();
    const Ref<Asteroid> asteroid = scanned.GetAsteroid();
    if (asteroid) {
        AsteroidYieldLabel->SetText(TextFormattingHelper::FormatNumber(asteroid->RemainingYield));
        AsteroidYieldTypesLabel->SetText(GetAsteroidYieldTypes(*asteroid));
    }
    if (holder)
        ComponentsList->SetItemsFromUnitComponents(scanned);
    else
        ComponentsList->ClearActiveItems();
    // A null hangar is set on purpose when there is no holder; the refresh that follows then no
    // longer works from the last unit's hangar.
    DockedShipsList->Hangar = holder ? holder->GetHangarComponent() : nullptr;
    DockedShipsList->Refresh();
    if (holder && holder->FactoryComponent)
        CargoFactoryList->SetItems(CargoFactoryItemListUI::GetItems(*holder->FactoryComponent));
    else
        CargoFactoryList->ClearActiveItems();
    // These three tabs depend on what the unit has: an asteroid, a factory component, or the
    // ability to take docked ships.
    SetShown(AsteroidToggle, static_cast<bool>(asteroid));
    SetShown(FactoryToggle, holder && holder->FactoryComponent);
    SetShown(DockedShipsToggle, scanned.IsDockable());

    const Ref<Toggle> defaultToggle = GetDefaultToggleOn();
    // Turns the default tab on and the others off, so each refresh brings the screen back to its
    // default tab. Children without a Toggle are passed over.
    for (const Ref<SceneObject>& child : TogglesRoot->GetChildren())
        if (const Ref<Toggle> toggle = child->GetComponent<Toggle>()) toggle->SetOn(toggle == defaultToggle);
    // The hangar button decides from its own unit field whether it is enabled and what it counts,
    // so the unit is set before its refresh.
    DockingBayButtonController->unit = unit;
    DockingBayButtonController->Refresh();
    if (FactionRoot) FactionRoot->SetActive(static_cast<bool>(scanned.GetFaction()));
    // The faction may be null; it is handed over all the same, so that the button does not hold on
    // to the previous unit's faction.
    FactionContextButton->SetFaction(scanned.GetFaction());
    FactionContextButton->Refresh();
}
