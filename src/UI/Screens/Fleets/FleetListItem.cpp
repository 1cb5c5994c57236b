/*
 * Fills one row of a fleet list with the fleet's name, location, order, cargo use, warning images
 * and ship icons. Refresh() binds a fleet and sets everything, while RefreshChangingValues()
 * leaves the name alone and is repeated by OnUpdate() on a timer. Both stop at a missing or
 * invalid fleet, so the row then keeps its last content. The ship icons are a fixed set of widgets
 * that are reused and hidden, not created per ship.
 */
#include "UI/Screens/Fleets/FleetListItem.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"

DESCRIBE(FleetListItemShipIcon) { schema.Fields(REQUIRED(ShipImage), REQUIRED(ConditionControllerUI)); }
DESCRIBE(FleetListItem) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(LocationLabel), REQUIRED(CurrentOrderLabel), REQUIRED(IdleGraphic),
                  REQUIRED(HomeGraphic), REQUIRED(BountyImage), REQUIRED(HostileTargetsImage), REQUIRED(CargoUsage),
                  REQUIRED(ShipIcons));
}

// Ship icons

void FleetListItemShipIcon::SetUnit(Ref<Unit> value) {
    if (value == unit) return;
    unit = value;
    ConditionControllerUI->SetLocalUnit(unit);
    // A null unit clears the sprite, so a reused icon does not show its former ship.
    ShipImage->SetSprite(unit ? unit->GetIconSprite() : nullptr);
}

// Separate from SetUnit() because damage changes while the ship stays the same; it has to run on
// every row refresh. Either shield or hull damage is enough to show the condition.
void FleetListItemShipIcon::Refresh() {
    const bool damaged = unit && (UnitExtensions::IsShieldDamaged(*unit) || UnitExtensions::IsHullDamaged(*unit));
    ConditionControllerUI->GetObject().SetActive(damaged);
}

// The row

void FleetListItem::OnCreated() {
    for (const Ref<FleetListItemShipIcon>& icon : ShipIcons) icon->GetObject().SetActive(false);
    // The widgets have different types, so each is converted to Ref<Component> to give the braced
    // list a single element type. They stay hidden until a refresh decides about them.
    for (Ref<Component> part :
         {Ref<Component>(BountyImage), Ref<Component>(CurrentOrderLabel), Ref<Component>(IdleGraphic),
          Ref<Component>(HostileTargetsImage), Ref<Component>(HomeGraphic)})
        part->GetObject().SetActive(false);
}

void FleetListItem::Refresh(Ref<Fleet> fleet) {
    // Stored before the check, so GetItem() returns the fleet last passed in even if it is null or
    // invalid.
    item = fleet;
    if (!item || !item->IsValid()) return;
    RefreshNameLabel(*item);
    RefreshChangingValues();
}

// A fleet of one ship goes by that ship's name, others by the fleet's name. The timer does not
// reach this method, so a rename shows only after Refresh().
void FleetListItem::RefreshNameLabel(const Fleet& fleet) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const std::vector<Ref<Unit>> units = fleet.GetUnits();
    if (fleet.GetShips().size() == 1 && !units.empty() && units.front())
        NameLabel->SetText(UnitExtensions::GetFriendlyNameForFaction(*units.front(), engine.GetLocalFaction()));
    else
        NameLabel->SetText(fleet.GetFriendlyName(true));
    NameLabel->SetColour(engine.OwnedColor);
}

void FleetListItem::RefreshChangingValues() {
    if (!item || !item->IsValid()) return;
    Fleet& fleet = *item;
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> faction = engine.GetLocalFaction();
    // The naming helper takes the faction by reference, so without a local faction the text is
    // left blank.
    LocationLabel->SetText(faction ? UnitNamer::GetSectorNameAndDistanceForFaction(*faction, engine.GetActiveSector(),
                                                                                   fleet.GetSector(), false)
                                   : "");
    RefreshOrderLabel(fleet);
    RefreshShipIcons(fleet);
    HostileTargetsImage->GetObject().SetActive(fleet.HasHostileTargets());
    CargoUsage->Refresh(fleet.GetCachedCargoUsage(), fleet.GetCachedTotalCargoCapacity());
    BountyImage->GetObject().SetActive(FleetExtensions::HasBounty(fleet));
}

void FleetListItem::RefreshOrderLabel(const Fleet& fleet) {
    const bool hasStatus = OrdersHelper::HasFleetGotStatusToDisplay(item);
    CurrentOrderLabel->GetObject().SetActive(hasStatus);
    // The opposite of the label above, so exactly one of the two is visible.
    IdleGraphic->GetObject().SetActive(!hasStatus);
    if (hasStatus) {
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        CurrentOrderLabel->SetText(OrdersHelper::GetOrdersTextAndFleetStatus(item, engine->GetLocalFaction()));
    }
    (void)fleet;
}

void FleetListItem::RefreshShipIcons(const Fleet& fleet) {
    const std::vector<Ref<NpcPilot>>& pilots = fleet.GetNpcPilots();
    const Ref<Unit> player = EngineKVO::Instance()->GetLocalUnit();
    const int shown = std::min(static_cast<int>(pilots.size()), static_cast<int>(ShipIcons.size()));
    size_t next = 0;
    std::optional<size_t> playerIcon;
    // Goes backwards through the pilots that fit. With 5 pilots and 3 icons, shown is 3 and pilots
    // 2, 1 and 0 fill icons 0, 1 and 2.
    for (int index = shown - 1; index >= 0; --index) {
        const Ref<NpcPilot> pilot = pilots[index];
        const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : nullptr;
        // A pilot without a ship takes no icon; next advances only for real ships, which leaves no
        // gaps in the row.
        if (!ship) continue;
        FleetListItemShipIcon& icon = *ShipIcons[next];
        icon.GetObject().SetActive(true);
        icon.SetUnit(ship);
        icon.Refresh();
        if (ship == player) playerIcon = next;
        ++next;
    }
    // Hides icons that an earlier refresh may have filled for a longer row.
    for (size_t index = next; index < ShipIcons.size(); ++index) ShipIcons[index]->GetObject().SetActive(false);

    HomeGraphic->GetObject().SetActive(playerIcon.has_value());
    if (!playerIcon || ShipIcons.empty()) return;
    const Ref<WidgetRect> first = ShipIcons.front()->GetComponent<WidgetRect>();
    SceneObject& home = HomeGraphic->GetObject();
    const Vector3 position = home.GetLocalPosition();
    const float width = first ? first->GetWidth() : 0;
    // Moves the marker along x to the player's icon, keeping y and z. With icons 20 wide and the
    // player in icon 2, x becomes 40.
    home.SetLocalPosition({width * static_cast<float>(*playerIcon), position.y, position.z});
}

void FleetListItem::OnUpdate() {
    // The timer advances only here, so a direct Refresh() does not delay the next automatic one.
    if (!item || !item->IsValid() || Time::Now() <= lastAutoRefreshTime + AutoRefreshSeconds) return;
    RefreshChangingValues();
    lastAutoRefreshTime = Time::Now();
}
