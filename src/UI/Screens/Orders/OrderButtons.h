#pragma once

#include <functional>

#include "UI/Screens/Orders/OrderButton.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

class CargoPickerScreen;
class Fleet;
class FleetPickerScreen;
class MultiCargoPickerScreen;
class Sector;
class SectorMapForm;
class UniverseMapScreen;
class UnitClass;
struct CargoPickerResult;
struct FleetPickerItem;
struct MultiCargoPickerResult;
struct SectorMapSelectionItem;

// The order buttons of the new-order screen. Those that need no choice give their order in the click; the others ask
// on the universe map, a sector map, a picker or a dialog, and give it when the player confirms.

// Orders at once

class AttackMyTargetOrderButton : public OrderButton {
    COMPONENT(AttackMyTargetOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class DockOrderButton : public UnitTargetOrderButton {
    COMPONENT(DockOrderButton, UnitTargetOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class DockAtMyStationOrderButton : public DockOrderButton {
    COMPONENT(DockAtMyStationOrderButton, DockOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override;
};

class DockAtMyTargetOrderButton : public DockOrderButton {
    COMPONENT(DockAtMyTargetOrderButton, DockOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override { return HudTarget(); }
};

class DockAtMyWaypointOrderButton : public DockOrderButton {
    COMPONENT(DockAtMyWaypointOrderButton, DockOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override { return WaypointTargetUnit(); }
};

class DockWithMeOrderButton : public DockOrderButton {
    COMPONENT(DockWithMeOrderButton, DockOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override;
};

class FollowOrderButton : public UnitTargetOrderButton {
    COMPONENT(FollowOrderButton, UnitTargetOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class FollowMeOrderButton : public FollowOrderButton {
    COMPONENT(FollowMeOrderButton, FollowOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override;
};

class FollowMyTargetOrderButton : public FollowOrderButton {
    COMPONENT(FollowMyTargetOrderButton, FollowOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override { return HudTarget(); }
};

class MoveToUnitOrderButton : public UnitTargetOrderButton {
    COMPONENT(MoveToUnitOrderButton, UnitTargetOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class MoveToMyTargetOrderButton : public MoveToUnitOrderButton {
    COMPONENT(MoveToMyTargetOrderButton, MoveToUnitOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override { return HudTarget(); }
};

class ProtectOrderButton : public UnitTargetOrderButton {
    COMPONENT(ProtectOrderButton, UnitTargetOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class ProtectMeOrderButton : public ProtectOrderButton {
    COMPONENT(ProtectMeOrderButton, ProtectOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override;
};

class ProtectMyTargetOrderButton : public ProtectOrderButton {
    COMPONENT(ProtectMyTargetOrderButton, ProtectOrderButton)
public:
    Ref<Unit> GetTargetUnit() const override { return HudTarget(); }
};

class EnterMyTargetWormholeOrderButton : public OrderButton {
    COMPONENT(EnterMyTargetWormholeOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class EnterMyWaypointWormholeOrderButton : public OrderButton {
    COMPONENT(EnterMyWaypointWormholeOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class ExploreOrderButton : public OrderButton {
    COMPONENT(ExploreOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class MineAsteroidsOrderButton : public OrderButton {
    COMPONENT(MineAsteroidsOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class MoveToMyWaypointOrderButton : public OrderButton {
    COMPONENT(MoveToMyWaypointOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class RepairAtNearestOrderButton : public OrderButton {
    COMPONENT(RepairAtNearestOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class ReturnToBaseOrderButton : public OrderButton {
    COMPONENT(ReturnToBaseOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class TransportPassengersOrderButton : public OrderButton {
    COMPONENT(TransportPassengersOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class UndockOrderButton : public OrderButton {
    COMPONENT(UndockOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class WaitForAutoRepairOrderButton : public OrderButton {
    COMPONENT(WaitForAutoRepairOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

// Orders after a pick on the maps: a sector on the universe map, then, unless the order is for the whole sector, a
// unit or a position on that sector's map.

enum class FirstMapView { SelectAndCentre, CentreOnly, SelectAndCentreWhenSingle };

class MapOrderButton : public OrderButton {
    COMPONENT(MapOrderButton, OrderButton)

protected:
    using UnitFilter = std::function<bool(Unit&)>;
    using SelectionFilter = std::function<bool(const SectorMapSelectionItem&)>;
    using SectorCallback = std::function<void(UniverseMapScreen&, Sector&)>;
    using ItemCallback = std::function<void(SectorMapForm&, const SectorMapSelectionItem&)>;

    void OnButtonClick() override;
    virtual FirstMapView GetFirstView() const { return FirstMapView::SelectAndCentre; }
    virtual void SectorPicked(UniverseMapScreen& map, Ref<Sector> sector);

    // In a sector
    virtual std::string GetSectorMapTitle() const { return {}; }
    virtual UnitFilter GetDisplayFilter() const { return {}; }  // none draws what the map draws by itself
    virtual bool CanSelect(const SectorMapSelectionItem& item) const;
    virtual void SectorMapItemPicked(SectorMapForm& form, const SectorMapSelectionItem& item);
    virtual void OrderUnit(Unit&, bool /*stack*/) {}

    void ShowUniverseMap(const std::string& title, FirstMapView view, SectorCallback picked);
    void ShowSectorMap(Sector& sector, const std::string& title, UnitFilter display, SelectionFilter selectable,
                       ItemCallback picked);

    // Display filters of the tables
    UnitFilter PreferredOr(std::function<bool(const NewOrderTarget&, Unit&)> accepts) const;
    UnitFilter AlwaysShownOrderedOr(std::function<bool(const NewOrderTarget&, Unit&)> accepts) const;
    template <class Self>
    Ref<Self> Me(Self& self) const {
        return Ref<Self>(self);
    }
};

// Orders that apply to a whole sector.
class SectorOrderButton : public MapOrderButton {
    COMPONENT(SectorOrderButton, MapOrderButton)

protected:
    void SectorPicked(UniverseMapScreen& map, Ref<Sector> sector) override;
    virtual bool ClearsSectorCallback() const { return true; }  // a second confirmation gives no second order
    virtual void OrderSector(Sector&, bool /*stack*/) {}
};

class CollectCargoInSectorOrderButton : public SectorOrderButton {
    COMPONENT(CollectCargoInSectorOrderButton, SectorOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OrderSector(Sector& sector, bool stack) override;
};

class ExploreSectorOrderButton : public SectorOrderButton {
    COMPONENT(ExploreSectorOrderButton, SectorOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    FirstMapView GetFirstView() const override { return FirstMapView::CentreOnly; }
    bool ClearsSectorCallback() const override { return false; }
    void OrderSector(Sector& sector, bool stack) override;
};

class MineAsteroidsInSectorButton : public SectorOrderButton {
    COMPONENT(MineAsteroidsInSectorButton, SectorOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    bool ClearsSectorCallback() const override { return false; }
    void OrderSector(Sector& sector, bool stack) override;
};

class MoveToSectorOrderButton : public SectorOrderButton {
    COMPONENT(MoveToSectorOrderButton, SectorOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    FirstMapView GetFirstView() const override { return FirstMapView::CentreOnly; }
    void OrderSector(Sector& sector, bool stack) override;
};

// A unit of the sector that one of the order checks accepts.
class CheckedUnitOrderButton : public MapOrderButton {
    COMPONENT(CheckedUnitOrderButton, MapOrderButton)

protected:
    bool CanSelect(const SectorMapSelectionItem& item) const override;
    virtual bool Accepts(const NewOrderTarget&, Unit&) const { return false; }
};

class AttackOrderButton : public CheckedUnitOrderButton {
    COMPONENT(AttackOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select target to attack"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

class ClaimUnitOrderButton : public CheckedUnitOrderButton {
    COMPONENT(ClaimUnitOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select target to claim"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

class CollectCargoOrderButton : public CheckedUnitOrderButton {
    COMPONENT(CollectCargoOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select cargo to collect"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

// Scavenges each fleet's own sector, in the click.
class CollectCargoInCurrentSectorOrderButton : public CollectCargoOrderButton {
    COMPONENT(CollectCargoInCurrentSectorOrderButton, CollectCargoOrderButton)
protected:
    void OnButtonClick() override;
};

class DockAtOrderButton : public CheckedUnitOrderButton {
    COMPONENT(DockAtOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select dock"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

class EnterWormholeOrderButton : public CheckedUnitOrderButton {
    COMPONENT(EnterWormholeOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select Wormhole"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

class FollowCustomOrderButton : public CheckedUnitOrderButton {
    COMPONENT(FollowCustomOrderButton, CheckedUnitOrderButton)
protected:
    FirstMapView GetFirstView() const override { return FirstMapView::SelectAndCentreWhenSingle; }
    std::string GetSectorMapTitle() const override { return "Select target to follow"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

class MineAsteroidOrderButton : public CheckedUnitOrderButton {
    COMPONENT(MineAsteroidOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select mine target"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

class MoveToOrderButton : public MapOrderButton {
    COMPONENT(MoveToOrderButton, MapOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select target to move to"; }
    bool CanSelect(const SectorMapSelectionItem& item) const override;
    void SectorMapItemPicked(SectorMapForm& form, const SectorMapSelectionItem& item) override;
};

class ProtectTargetOrderButton : public CheckedUnitOrderButton {
    COMPONENT(ProtectTargetOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select target to protect"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

class RearmAtOrderButton : public CheckedUnitOrderButton {
    COMPONENT(RearmAtOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select rearm location"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void SectorMapItemPicked(SectorMapForm& form, const SectorMapSelectionItem& item) override;
};

class RepairAtOrderButton : public CheckedUnitOrderButton {
    COMPONENT(RepairAtOrderButton, CheckedUnitOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    std::string GetSectorMapTitle() const override { return "Select repair location"; }
    UnitFilter GetDisplayFilter() const override;
    bool Accepts(const NewOrderTarget& target, Unit& unit) const override;
    void OrderUnit(Unit& unit, bool stack) override;
};

// Trade

class AutonomousTradeOrderButton : public OrderButton {
    COMPONENT(AutonomousTradeOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class TradeCargoTypesOrderButton : public OrderButton {
    COMPONENT(TradeCargoTypesOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class SellAllCargoOrderButton : public OrderButton {
    COMPONENT(SellAllCargoOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

class SellCargoTypeOrderButton : public OrderButton {
    COMPONENT(SellCargoTypeOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

// A route the player draws: where to buy, where to sell, and one cargo.
class ManualTradeOrderButton : public MapOrderButton {
    COMPONENT(ManualTradeOrderButton, MapOrderButton)
protected:
    void OnButtonClick() override;

private:
    void ShowStationMap(Sector& sector, const std::string& title, std::function<bool(Unit&)> predicate,
                        ItemCallback picked);
    void BuyLocationSectorPicked(Ref<Sector> sector);
    void BuyLocationSectorMapItemPicked(const SectorMapSelectionItem& item);
    void SellLocationSectorPicked(Ref<Sector> sector);
    void SellLocationSectorMapItemPicked(const SectorMapSelectionItem& item);
    void OfferCargo();
    bool SellsSomethingBoughtThere(Unit& unit) const;
    void CargoPickerItemPicked(CargoPickerScreen& picker, const std::optional<CargoPickerResult>& result);

    Ref<Unit> buyLocation, sellLocation;
};

// Dialogs of their own

// A station class from the build list, then a free position that the placement rules accept.
class BuildStationOrderButton : public MapOrderButton {
    COMPONENT(BuildStationOrderButton, MapOrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
    void SectorPicked(UniverseMapScreen& map, Ref<Sector> sector) override;
    bool CanSelect(const SectorMapSelectionItem& item) const override { return !item.HadUnit && !item.unit; }
    void SectorMapItemPicked(SectorMapForm& form, const SectorMapSelectionItem& item) override;

private:
    void BuildModeScreenItemSelected(UnitClass& unitClass);

    Ref<UnitClass> unitClassToBuild;
};

class MergeWithFleetOrderButton : public OrderButton {
    COMPONENT(MergeWithFleetOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;
    std::vector<Ref<Fleet>> GetMergeFleetTargets() const;

protected:
    void OnButtonClick() override;
};

class ProtectFleetOrderButton : public OrderButton {
    COMPONENT(ProtectFleetOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;
    std::vector<Ref<Fleet>> GetPickableFleets() const;

protected:
    void OnButtonClick() override;
};

class RearmAtNearestOrderButton : public OrderButton {
    COMPONENT(RearmAtNearestOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

// A route drawn in the patrol editor.
class PatrolOrderButton : public OrderButton {
    COMPONENT(PatrolOrderButton, OrderButton)
public:
    bool ShouldBeInteractable() const override;

protected:
    void OnButtonClick() override;
};

namespace RearmOrderHelper {

// Asks for the share of cargo space to fill with equipment: 0.1 to 1, from 0.25.
void ShowEquipmentUsagePrompt(std::function<void(bool confirmed, float value)> handler);

}  // namespace RearmOrderHelper
