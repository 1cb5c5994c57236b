/*
 * Turns a click on an order button into an order by way of the maps. MapOrderButton runs the
 * chain: the universe map yields a sector, that sector's map yields a unit, and the pick goes to
 * Issue, which supplies the stack flag. SectorOrderButton stops after the first map, while
 * CheckedUnitOrderButton narrows the unit step to what its Accepts allows. The concrete buttons
 * fill in the steps with a rule, filters and a call to OrdersHelper. Map callbacks hold a handle
 * to the button and test it before use, because the button may be gone when the pick arrives.
 */
#include "UI/Screens/Orders/OrderButtons.h"

#include "Common/Units/UnitType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Orders/NewOrderTarget.h"
#include "UI/Screens/Orders/OrdersHelper.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

DESCRIBE(MapOrderButton) {}
DESCRIBE(SectorOrderButton) {}
DESCRIBE(CollectCargoInSectorOrderButton) {}
DESCRIBE(ExploreSectorOrderButton) {}
DESCRIBE(MineAsteroidsInSectorButton) {}
DESCRIBE(MoveToSectorOrderButton) {}
DESCRIBE(CheckedUnitOrderButton) {}
DESCRIBE(AttackOrderButton) {}
DESCRIBE(ClaimUnitOrderButton) {}
DESCRIBE(CollectCargoOrderButton) {}
DESCRIBE(CollectCargoInCurrentSectorOrderButton) {}
DESCRIBE(DockAtOrderButton) {}
DESCRIBE(EnterWormholeOrderButton) {}
DESCRIBE(FollowCustomOrderButton) {}
DESCRIBE(MineAsteroidOrderButton) {}
DESCRIBE(MoveToOrderButton) {}
DESCRIBE(ProtectTargetOrderButton) {}
DESCRIBE(RearmAtOrderButton) {}
DESCRIBE(RepairAtOrderButton) {}

// The flow

void MapOrderButton::OnButtonClick() {
    ShowUniverseMap("Select Sector", GetFirstView(), [button = Me(*this)](UniverseMapScreen& map, Sector& sector) {
        if (button) button->SectorPicked(map, sector);
    });
}

// Opens the universe map on the sectors of the order target. Example: for a target in sectors A
// and B, SelectAndCentre selects A and centres on it, while SelectAndCentreWhenSingle does
// neither, since there are two; with A alone it does both. If the target is missing or has no
// sectors, nothing is selected or centred here.
void MapOrderButton::ShowUniverseMap(const std::string& title, FirstMapView view, SectorCallback picked) {
    const std::shared_ptr<NewOrderTarget> target = GetOrderTarget();
    const std::vector<Ref<Sector>> sectors = target ? target->GetSectors() : std::vector<Ref<Sector>>();
    const bool select = !sectors.empty() && (view == FirstMapView::SelectAndCentre ||
                                             (view == FirstMapView::SelectAndCentreWhenSingle && sectors.size() == 1));
    const bool centre = view != FirstMapView::SelectAndCentreWhenSingle || select;
    // Both lambdas borrow the locals by reference, so they have to run before this function
    // returns. What must live on with the map, `picked` and the handle it holds, is moved into it.
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen(
        [&](UniverseMapScreen& map) {
            map.SetTitle(title);
            map.AllowSectorSelection = true;
            map.EnabledSectors = OrdersHelper::GetPlayerUniverseMapPickableSectors();
            map.ShowSelectedSectorInfo = false;
            map.SectorSelectedCallback = std::move(picked);
            if (select) map.SelectSector(sectors.front());
            map.RestrictNavigationAway();
        },
        [&](UniverseMapScreen& map) {
            // `centre` can be true with no sectors at all, and front() of an empty vector is
            // undefined, hence the second test; `select` already implies a sector.
            if (centre && !sectors.empty()) map.CenterOnSector(sectors.front());
        });
}

// Second step of the unit flow. The filter and the pick both go back through the button, so a
// subclass changes what can be picked by CanSelect and what follows by SectorMapItemPicked,
// without opening maps itself.
void MapOrderButton::SectorPicked(UniverseMapScreen&, Ref<Sector> sector) {
    if (!sector) return OnOrderCancelled();
    const Ref<MapOrderButton> button = Me(*this);
    const auto selectable = [button](const SectorMapSelectionItem& item) { return button && button->CanSelect(item); };
    ShowSectorMap(*sector, GetSectorMapTitle(), GetDisplayFilter(), selectable,
                  [button](SectorMapForm& form, const SectorMapSelectionItem& item) {
                      if (button) button->SectorMapItemPicked(form, item);
                  });
}

// The display filter decides which units are drawn and the selection filter which items may be
// picked, so a unit can be visible on the map and still not be a choice.
void MapOrderButton::ShowSectorMap(Sector& sector, const std::string& title, UnitFilter display,
                                   SelectionFilter selectable, ItemCallback picked) {
    ScreenNavigatorExtensions::ShowSectorMapScreen(sector, [&](SectorMapScreen& screen) {
        SectorMapForm& form = *screen.sectorMapForm;
        form.SetTitle(title);
        form.AllowSelectionConfirm = true;
        screen.GetSectorMap().CustomUnitDisplayFilter = std::move(display);
        screen.GetSectorMap().CustomSelectionFilter = std::move(selectable);
        form.SelectedCallback = std::move(picked);
        screen.RestrictNavigationAway();
    });
}

bool MapOrderButton::CanSelect(const SectorMapSelectionItem& item) const { return static_cast<bool>(item.unit); }

// CanSelect is asked again although the map has filtered by it, since the unit may have changed
// between drawing and confirming. A pick that no longer holds cancels the order instead of giving
// it.
void MapOrderButton::SectorMapItemPicked(SectorMapForm&, const SectorMapSelectionItem& item) {
    if (!item.unit || !CanSelect(item)) return OnOrderCancelled();
    Unit& unit = *item.unit;
    Issue([&](bool stack) { OrderUnit(unit, stack); });
}

// Builds a display filter that draws the units the map prefers for the order target, plus those
// that `accepts` lets through. The target is captured when the filter is built, and with none the
// filter hides every unit. `accepts` runs only for units the map does not already prefer.
MapOrderButton::UnitFilter MapOrderButton::PreferredOr(
    std::function<bool(const NewOrderTarget&, Unit&)> accepts) const {
    return [target = GetOrderTarget(), accepts](Unit& unit) {
        return target && (SectorMap::PreferToShowUnitOnMap(unit, *target) || accepts(*target, unit));
    };
}

// Like PreferredOr, but starts from what the map always draws and adds the ordered units. Those
// stay visible even when `accepts` refuses them, so the player still sees the ordered ships beside
// the units to choose from.
MapOrderButton::UnitFilter MapOrderButton::AlwaysShownOrderedOr(
    std::function<bool(const NewOrderTarget&, Unit&)> accepts) const {
    return [target = GetOrderTarget(), accepts](Unit& unit) {
        return target &&
               (SectorMap::AlwaysShowUnitOnMap(unit) || target->IsUnitOrdered(unit) || accepts(*target, unit));
    };
}

void SectorOrderButton::SectorPicked(UniverseMapScreen& map, Ref<Sector> sector) {
    if (!sector) return OnOrderCancelled();
    // Cleared before the order is issued, so confirming again on the same map finds no callback
    // and gives no second order.
    if (ClearsSectorCallback()) map.SectorSelectedCallback = {};
    Sector& picked = *sector;
    Issue([&](bool stack) { OrderSector(picked, stack); });
}

// With no order target nothing can be picked. Because MapOrderButton asks CanSelect for both the
// map's filter and the confirmed item, Accepts is checked twice, each time against the current
// target.
bool CheckedUnitOrderButton::CanSelect(const SectorMapSelectionItem& item) const {
    const std::shared_ptr<NewOrderTarget>& target = GetOrderTarget();
    return target && item.unit && Accepts(*target, *item.unit);
}

// Whole sectors

bool CollectCargoInSectorOrderButton::ShouldBeInteractable() const {
    // The base rule stands first so that && stops before Target() is read on a button it already
    // refuses.
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && Target().AnyUnitHasTractorBeam();
}
void CollectCargoInSectorOrderButton::OrderSector(Sector& sector, bool stack) {
    OrdersHelper::OrderScavenge(Target(), sector, stack);
}

bool ExploreSectorOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}
void ExploreSectorOrderButton::OrderSector(Sector& sector, bool stack) {
    OrdersHelper::OrderExploreSector(Target(), sector, stack);
}

bool MineAsteroidsInSectorButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && Target().AnyUnitHasMiningEquipment();
}
void MineAsteroidsInSectorButton::OrderSector(Sector& sector, bool stack) {
    // This helper takes the stack flag before the sector, the reverse of the other sector orders.
    OrdersHelper::OrderMineAsteroids(Target(), stack, sector);
}

bool MoveToSectorOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}
void MoveToSectorOrderButton::OrderSector(Sector& sector, bool stack) {
    OrdersHelper::OrderMoveToSector(Target(), sector, stack);
}

// Units in a sector

bool AttackOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && Target().AnyUnitArmed();
}
bool AttackOrderButton::Accepts(const NewOrderTarget& target, Unit& unit) const {
    return OrdersHelper::CanOrderAttackTarget(target, unit);
}
MapOrderButton::UnitFilter AttackOrderButton::GetDisplayFilter() const {
    // The same test decides what may be picked and what is added to the drawing, so no unit that
    // can be attacked is missing from the map.
    return PreferredOr(
        [](const NewOrderTarget& target, Unit& unit) { return OrdersHelper::CanOrderAttackTarget(target, unit); });
}
void AttackOrderButton::OrderUnit(Unit& unit, bool stack) { OrdersHelper::OrderAttackUnit(Target(), unit, stack); }

bool ClaimUnitOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}
bool ClaimUnitOrderButton::Accepts(const NewOrderTarget&, Unit& unit) const {
    // A unit that has an owner cannot be picked, even when ClaimUnitHelper would let it through.
    // The display filter leaves the faction out, so such a unit may be drawn but not chosen.
    return !unit.GetFaction() && ClaimUnitHelper::CanClaimUnit(unit);
}
MapOrderButton::UnitFilter ClaimUnitOrderButton::GetDisplayFilter() const {
    return AlwaysShownOrderedOr([](const NewOrderTarget&, Unit& unit) { return ClaimUnitHelper::CanClaimUnit(unit); });
}
void ClaimUnitOrderButton::OrderUnit(Unit& unit, bool stack) { OrdersHelper::OrderClaimUnit(Target(), unit, stack); }

bool CollectCargoOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && Target().AnyUnitHasTractorBeam();
}
bool CollectCargoOrderButton::Accepts(const NewOrderTarget& target, Unit& unit) const {
    return OrdersHelper::CanOrderCollectTarget(target, unit);
}
MapOrderButton::UnitFilter CollectCargoOrderButton::GetDisplayFilter() const {
    return PreferredOr(
        [](const NewOrderTarget& target, Unit& unit) { return OrdersHelper::CanOrderCollectTarget(target, unit); });
}
void CollectCargoOrderButton::OrderUnit(Unit& unit, bool stack) {
    OrdersHelper::OrderCollectCargo(Target(), unit, stack);
}

bool DockAtOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}
bool DockAtOrderButton::Accepts(const NewOrderTarget& target, Unit& unit) const {
    return OrdersHelper::CanOrderDockAtTarget(target, unit);
}
MapOrderButton::UnitFilter DockAtOrderButton::GetDisplayFilter() const {
    return AlwaysShownOrderedOr(
        [](const NewOrderTarget& target, Unit& unit) { return OrdersHelper::CanOrderDockAtTarget(target, unit); });
}
void DockAtOrderButton::OrderUnit(Unit& unit, bool stack) { OrdersHelper::OrderDockAtTarget(Target(), unit, stack); }

bool EnterWormholeOrderButton::ShouldBeInteractable() const {
    const Ref<Faction> faction = OrderedUnitFaction();
    // The faction and its Intel may each be null, so they are tested before
    // HasDiscoveredAnyWormholes is called through them.
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && faction && faction->Intel &&
           faction->Intel->HasDiscoveredAnyWormholes();
}
bool EnterWormholeOrderButton::Accepts(const NewOrderTarget&, Unit& unit) const {
    // Requiring the component here matters for OrderUnit, which passes it on without a test:
    // SectorMapItemPicked has just repeated this check when it gets there.
    return unit.GetUnitType() == UnitType::Wormhole && unit.GetWormholeComponent();
}
MapOrderButton::UnitFilter EnterWormholeOrderButton::GetDisplayFilter() const {
    // Adds no units of its own, so a wormhole appears just where the map prefers it for the order
    // target.
    return PreferredOr([](const NewOrderTarget&, Unit&) { return false; });
}
void EnterWormholeOrderButton::OrderUnit(Unit& unit, bool stack) {
    OrdersHelper::OrderEnterWormhole(Target(), unit.GetWormholeComponent(), stack);
}

bool FollowCustomOrderButton::Accepts(const NewOrderTarget& target, Unit& unit) const {
    return OrdersHelper::CanFleetFollowTarget(target, unit);
}
MapOrderButton::UnitFilter FollowCustomOrderButton::GetDisplayFilter() const {
    return PreferredOr(
        [](const NewOrderTarget& target, Unit& unit) { return OrdersHelper::CanFleetFollowTarget(target, unit); });
}
void FollowCustomOrderButton::OrderUnit(Unit& unit, bool stack) {
    OrdersHelper::OrderFollowTarget(Target(), unit, stack);
}

bool MineAsteroidOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && Target().AnyUnitHasMiningEquipment();
}
bool MineAsteroidOrderButton::Accepts(const NewOrderTarget&, Unit& unit) const {
    return static_cast<bool>(unit.GetAsteroid());
}
MapOrderButton::UnitFilter MineAsteroidOrderButton::GetDisplayFilter() const {
    return AlwaysShownOrderedOr([](const NewOrderTarget&, Unit&) { return false; });
}
void MineAsteroidOrderButton::OrderUnit(Unit& unit, bool stack) {
    OrdersHelper::OrderMineAsteroid(Target(), unit, stack);
}

bool MoveToOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}

bool MoveToOrderButton::CanSelect(const SectorMapSelectionItem& item) const {
    const std::shared_ptr<NewOrderTarget>& target = GetOrderTarget();
    // Three cases: a live unit is allowed unless it is one of the ordered ships, which cannot move
    // to themselves; a free position (no unit, HadUnit false) is allowed; an item whose unit has
    // gone (no unit, HadUnit true) is refused, so it is not taken for free space.
    return item.unit ? target && !target->IsUnitOrdered(item.unit) : !item.HadUnit;
}

// Replaces the base step, which would cancel on an item with no unit. Here a free position is a
// valid goal: it becomes a target made from the sector and the place in it, while a picked ship
// becomes a target that holds the ship.
void MoveToOrderButton::SectorMapItemPicked(SectorMapForm&, const SectorMapSelectionItem& item) {
    SectorTarget target;
    if (item.unit) {
        target.TargetUnit = item.unit;
        target.HadSceneObject = true;
    } else if (item.sector && !item.HadUnit) {
        target = SectorTarget::FromSectorPosition(item.sector, item.SectorPosition);
    } else {
        return OnOrderCancelled();  // the unit picked has gone
    }
    Issue([&](bool stack) { OrdersHelper::OrderMoveToSectorTarget(Target(), target, stack); });
}

bool ProtectTargetOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}
bool ProtectTargetOrderButton::Accepts(const NewOrderTarget& target, Unit& unit) const {
    return OrdersHelper::CanOrderProtectTarget(target, unit);
}
MapOrderButton::UnitFilter ProtectTargetOrderButton::GetDisplayFilter() const {
    return PreferredOr(
        [](const NewOrderTarget& target, Unit& unit) { return OrdersHelper::CanOrderProtectTarget(target, unit); });
}
void ProtectTargetOrderButton::OrderUnit(Unit& unit, bool stack) {
    OrdersHelper::OrderProtectTarget(Target(), SectorTarget::FromUnit(unit), stack);
}

bool RearmAtOrderButton::ShouldBeInteractable() const {
    // Mobility is not asked for here, but docking is asked of all ordered ships, so a single ship
    // that cannot dock disables the button.
    return OrderButton::ShouldBeInteractable() && Target().AllUnitsCanDock();
}
bool RearmAtOrderButton::Accepts(const NewOrderTarget& target, Unit& unit) const {
    return OrdersHelper::CanOrderRearmAtTarget(target, unit);
}
MapOrderButton::UnitFilter RearmAtOrderButton::GetDisplayFilter() const {
    return AlwaysShownOrderedOr(
        [](const NewOrderTarget& target, Unit& unit) { return OrdersHelper::CanOrderRearmAtTarget(target, unit); });
}

// Adds a question between the pick and the order: the share of cargo space to use. The location is
// kept as a handle since the answer comes later, and the order target is read when it arrives. A
// declined prompt simply returns, with no order and no OnOrderCancelled.
void RearmAtOrderButton::SectorMapItemPicked(SectorMapForm&, const SectorMapSelectionItem& item) {
    if (!item.unit || !CanSelect(item)) return OnOrderCancelled();
    RearmOrderHelper::ShowEquipmentUsagePrompt([button = Me(*this), location = item.unit](bool confirmed, float value) {
        if (!button || !confirmed) return;
        button->Issue([&](bool stack) { OrdersHelper::OrderRearmAt(button->Target(), location, value, stack); });
    });
}

bool RepairAtOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && Target().AllUnitsCanDock();
}
bool RepairAtOrderButton::Accepts(const NewOrderTarget& target, Unit& unit) const {
    return OrdersHelper::CanOrderRepairAtTarget(target, unit);
}
MapOrderButton::UnitFilter RepairAtOrderButton::GetDisplayFilter() const {
    return AlwaysShownOrderedOr(
        [](const NewOrderTarget& target, Unit& unit) { return OrdersHelper::CanOrderRepairAtTarget(target, unit); });
}
void RepairAtOrderButton::OrderUnit(Unit& unit, bool stack) { OrdersHelper::OrderRepairAt(Target(), unit, stack); }
