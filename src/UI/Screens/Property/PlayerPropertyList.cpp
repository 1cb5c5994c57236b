/*
 * Fills and updates the rows of the owned-units list, one unit to a row. Refresh makes the full
 * pass: it reads the unit from the row's Item and hands it to the smaller methods for name,
 * location, orders and dock indent. Between full passes Tick updates just the condition,
 * construction and cloak parts. Rows are reused for other units, so Refresh has to set its marks
 * both on and off. For the screen's toggles a row goes through its parent list, and the rows share
 * one text buffer for their locations.
 */
#include "UI/Screens/Property/PlayerPropertyList.h"

#include "Common/Units/UnitType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/ColourAnimations.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/Units/UnitConstructionControllerUI.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Property/PropertyScreen.h"
#include "UI/Screens/Property/ShipListHelper.h"

DESCRIBE(PlayerPropertyList) { schema.Fields(FIELD(PropertyScreen)); }
DESCRIBE(PlayerPropertyListItem) {
    // FleetLabel and OrderLabel are tested before text is set on them, while the REQUIRED parts
    // are used below without a null test. A part that moves from one group to the other needs its
    // uses changed as well.
    schema.Fields(REQUIRED(UnitIcon), REQUIRED(UnitCargoIcon), REQUIRED(NameLabel), FIELD(FleetLabel),
                  REQUIRED(LocationLabel), FIELD(OrderLabel), REQUIRED(CurrentShipGraphic),
                  REQUIRED(UnderAttackGraphic), REQUIRED(IdleGraphic), REQUIRED(CustomPathIcon),
                  REQUIRED(CargoUsageSlider), REQUIRED(UnitConditionController), REQUIRED(UnitConstructionController),
                  REQUIRED(CloakImageComponent), REQUIRED(ContentRoot), FIELD(OffsetPerDockLevel),
                  FIELD(AlwaysShowConditionController));
}

namespace {

// Every row builds its location in this one text.
std::string& LocationBuilder() {
    // Built on first use and then kept for the whole run. Its text lasts only until the next row
    // builds its own, so a caller clears it first and hands the result on at once.
    static std::string builder;
    return builder;
}

}  // namespace

void PlayerPropertyListItem::awake() {
    // These marks stay hidden until the first Refresh has a unit to judge them by.
    for (const Ref<Component>& part :
         {Ref<Component>(UnderAttackGraphic), Ref<Component>(CurrentShipGraphic), Ref<Component>(OrderLabel),
          Ref<Component>(IdleGraphic), Ref<Component>(UnitCargoIcon)})
        SetShown(part, false);
    CloakImageComponent->SetImageActive(false);
    // Tick tests this active state, so the controller is left alone until Refresh decides to show
    // it.
    UnitConditionController->GetObject().SetActive(false);
}

// The result is null when the row sits in another kind of list or the list has no screen set, so
// callers must test it.
Ref<PropertyScreen> PlayerPropertyListItem::GetPropertyScreen() const {
    const Ref<PlayerPropertyList> list = GetParentList().As<PlayerPropertyList>();
    return list ? list->PropertyScreen : nullptr;
}

// Needs a unit in Item, which it dereferences straight away; Tick, by contrast, accepts an empty
// row.
void PlayerPropertyListItem::Refresh() {
    Unit& unit = *Item;
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    UnitIcon->SetSprite(unitClass ? unitClass->GetIconSprite() : nullptr);
    // The controller gets its unit before it is ticked further down; in the other order a reused
    // row would first draw the condition of its previous unit.
    UnitConditionController->SetLocalUnit(unit);

    // This class comes from the unit's own CargoComponent and has nothing to do with the cargo bay
    // handled below. A unit without that component hides the icon.
    const Ref<CargoClass> carried = unit.CargoComponent ? unit.CargoComponent->GetCargoClass() : nullptr;
    SetShown(UnitCargoIcon, static_cast<bool>(carried));
    if (carried && engine.engineResources)
        UnitCargoIcon->SetSprite(engine.engineResources->GetCargoSpriteOrDefault(carried));
    // A unit without a hold, such as a container, shows no load: the bar keeps what it last showed, which in a reused
    // row is another unit's hold. Its place stays, so that the rows' other marks line up.
    const Ref<CargoBayComponent> hold = unit.GetCargoBayComponent();
    SetShown(CargoUsageSlider->Slider, static_cast<bool>(hold));
    SetShown(CargoUsageSlider->Label, static_cast<bool>(hold));
    CargoUsageSlider->RefreshFromCargoBayComponent(hold);

    RefreshNameLabel(unit);
    RefreshLocationLabel(unit);
    RefreshOrderLabel(unit);
    SetShown(CurrentShipGraphic, engine.GetPlayerUnit() == Item);
    RefreshDockLevel(unit);
    CloakImageComponent->TargetCloakComponent = unit.GetCloakComponent();
    // Ticked at once, after the target is set, so that a reused row does not show the previous
    // unit's cloak state until the next Tick.
    CloakImageComponent->Tick();
    SetShown(UnderAttackGraphic, unit.IsUnderAttack());

    const bool damaged = UnitExtensions::IsShieldDamaged(unit) || UnitExtensions::IsHullDamaged(unit);
    // With AlwaysShowConditionController off, a station still shows its condition, an undamaged
    // ship hides it, and a ship with shield or hull damage shows it. A unit that is neither hides
    // it even when damaged.
    const bool showCondition = AlwaysShowConditionController || UnitExtensions::IsStation(unit) ||
                               (unit.GetUnitType() == UnitType::Ship && damaged);
    UnitConditionController->GetObject().SetActive(showCondition);
    // Activating the controller does not fill it, so it is ticked here and has current values as
    // soon as it appears.
    if (showCondition) UnitConditionController->Tick();

    UnitConstructionController->unit = Item;
    UnitConstructionController->Refresh();
    SetShown(CustomPathIcon, UnitExtensions::IsPlayerCustomPathTarget(unit));
}

void PlayerPropertyListItem::RefreshNameLabel(Unit& unit) {
    NameLabel->SetText(GetPropertyDisplayName(unit));
    NameLabel->SetColour(EngineKVO::Instance()->OwnedColor);
    if (FleetLabel) {
        const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit);
        // A unit without a fleet gets an empty text, which clears the fleet name a reused row may
        // still hold.
        FleetLabel->SetText(fleet ? fleet->GetFriendlyName(true) : "");
    }
}

std::string PlayerPropertyListItem::GetPropertyDisplayName(Unit& unit) {
    return ShipListHelper::GetShipNameClassAndFleetWithEmbeddedFleetSprite(unit, true, true, true);
}

bool PlayerPropertyListItem::ShouldShowLocationLabel() const {
    const Unit& unit = *Item;
    const Ref<Unit> dock = UnitExtensions::GetDockUnit(unit);
    // A unit in open space or docked with another faction's host is not listed beneath a host of
    // the player's, so it has to name its own location.
    if (!dock || dock->GetFaction() != unit.GetFaction()) return true;
    // Inside one of the player's own ships, the row is indented under that host, whose row already
    // tells where they are.
    if (!UnitExtensions::IsStation(*dock)) return false;
    const Ref<PropertyScreen> screen = GetPropertyScreen();
    return screen && screen->ShowStationsToggle && screen->ShowStationsToggle->IsOn();
}

// The docked branch and the jump suffix append to the builder, so the caller empties it
// beforehand. A unit docked at Alpha in sector Beta gives "Alpha - Beta", followed by the jump
// distance if there is one to show.
void PlayerPropertyListItem::GetSectorAndLocationTextOrDockNameNonAlloc(const Unit& unit, std::string& builder) {
    const Ref<Unit> dock = UnitExtensions::GetDockUnit(unit);
    const Ref<Sector> sector = unit.GetSector();
    if (!dock) {
        SectorObjectExtensions::GetSectorAndLocationTextNonAlloc(unit, builder);
    } else {
        builder += UnitExtensions::GetFriendlyName(*dock);
        builder += " - ";
        builder += sector ? sector->Name : "Unknown";
    }
    const EngineKVO& engine = *EngineKVO::Instance();
    // Both tests are needed, since the faction and the sector are dereferenced in the call.
    // Without either one the text simply ends without a distance.
    if (const Ref<Faction> faction = engine.GetLocalFaction(); faction && sector)
        builder += UnitNamer::AppendJumpDistanceIfMoreThanZero(engine.GetActiveSector(), *sector, *faction);
}

void PlayerPropertyListItem::RefreshLocationLabel(const Unit& unit) {
    const bool shown = ShouldShowLocationLabel();
    SetShown(LocationLabel, shown);
    // A hidden label may keep outdated text, because the pass that shows it again also rewrites
    // it.
    if (!shown) return;
    std::string& builder = LocationBuilder();
    builder.clear();
    GetSectorAndLocationTextOrDockNameNonAlloc(unit, builder);
    LocationLabel->SetText(builder);
}

void PlayerPropertyListItem::RefreshOrderLabel(const Unit& unit) {
    // Worked out even when the row has no OrderLabel, because the idle mark below depends on it
    // too.
    const bool hasStatus = OrdersHelper::HasFleetGotStatusToDisplay(unit);
    if (OrderLabel) {
        SetShown(OrderLabel, hasStatus);
        if (hasStatus)
            OrderLabel->SetText(
                OrdersHelper::GetOrdersTextAndFleetStatus(unit, EngineKVO::Instance()->GetLocalFaction()));
    }
    // Only ships can count as idle; a station or container without orders gets no mark.
    SetShown(IdleGraphic, unit.GetUnitType() == UnitType::Ship && !hasStatus);
}

void PlayerPropertyListItem::RefreshDockLevel(const Unit& unit) {
    const int level = UnitExtensions::GetDockLevelOwnFaction(unit);
    // The remembered level describes this row's margin, not the unit, so it stays right when the
    // row is reused. An unchanged level skips the margin update, and a new row at level 0 keeps
    // the margin it was laid out with.
    if (level == oldDockLevel) return;
    oldDockLevel = level;
    if (const Ref<WidgetRect> rect = ContentRoot->GetComponent<WidgetRect>()) {
        Vector4 margin = rect->GetMargin();
        // Only the x margin changes: at the default offset of 24, a ship inside a docked carrier,
        // at level 2, is moved in by 48.
        margin.x = static_cast<float>(level * OffsetPerDockLevel);
        rect->SetMargin(margin);
    }
}

void PlayerPropertyListItem::Tick() {
    if (!Item) return;
    // An inactive controller is skipped; Refresh ticks it itself when it turns it on again.
    if (UnitConditionController->GetObject().IsActiveSelf()) UnitConditionController->Tick();
    UnitConstructionController->Refresh();
    CloakImageComponent->Tick();
}

void PlayerPropertyListItem::CleanupOnDisable() { UnitConditionController->CleanupOnDisable(); }
