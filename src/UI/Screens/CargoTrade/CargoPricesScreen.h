#pragma once

#include "Common/Enum.h"
#include "Common/Units/TradeType.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class CargoClass;
class CargoPricesScreen;
class CargoTrader;
class Image;
class Label;
class Unit;
class UnitContextButton;
class UnitPathIconsDisplay;

// One known trader of the chosen cargo.
struct CargoPriceData {
    Ref<CargoTrader> Trader;
    std::optional<int> GateDist;  // jumps from the player along known routes; none without one
    std::optional<int> Price;     // per item to the player's faction; none when it names none
    std::string QuantityAvailableText;
};

enum class CargoPriceSortMode { GateDist = 0, Price = 1 };
ENUM_NAMES(CargoPriceSortMode, GateDist, Price)

// The traders that buy, or that sell, the screen's cargo, nearest reachable deals first.
class CargoPriceItemList : public ScrollList<std::shared_ptr<CargoPriceData>> {
    COMPONENT(CargoPriceItemList, ScrollList)

public:
    Ref<CargoPricesScreen> TradePricesUI;      // the screen above it when none
    ::TradeType TradeType = ::TradeType::Buy;  // the traders' side: Buy lists those that buy
    CargoPriceSortMode SortMode = CargoPriceSortMode::Price;
    int SortDirection = 1;  // 1 ascending, anything else descending

    Items GetTraders(Ref<CargoClass> cargoClass) const;
    bool HasLostATrader() const;  // a row's trader or its unit is gone

protected:
    void OnRefreshing() override;
};

class CargoPriceListItem : public ScrollListItem<std::shared_ptr<CargoPriceData>> {
    COMPONENT(CargoPriceListItem, ScrollListItem)

public:
    Ref<Label> SectorLabel, QuantityLabel, LocationLabel, PriceLabel;
    Ref<UnitPathIconsDisplay> unitPathIconsDisplay;
    bool ShortLocationName = true;

    void Refresh() override;
    static std::string GetSectorNameAndDistance(const std::string& sectorName, std::optional<int> gateDist);
    void RefreshLocationLabelText();
    void RefreshPriceLabel(const CargoPriceItemList& list);
};

// A cargo of the side list.
struct CargoPriceTypeData {
    Ref<::CargoClass> CargoClass;
    bool HasPrices = true;
};

class CargoPriceTypeList : public ScrollList<std::shared_ptr<CargoPriceTypeData>> {
    COMPONENT(CargoPriceTypeList, ScrollList)
};

class CargoPriceTypeListItem : public ScrollListItem<std::shared_ptr<CargoPriceTypeData>> {
    COMPONENT(CargoPriceTypeListItem, ScrollListItem)

public:
    Ref<Label> NameLabel;
    Ref<Image> Icon;
    Colour TextColorWithPrice{1, 1, 1, 1};
    Colour TextColorWithoutPrices{0.5f, 0.5f, 0.5f, 1};

    void Refresh() override;
};

// Sends the player's ship to dock at the chosen unit, under an autopilot.
class OrderShipDockAtButtonController : public Component {
    COMPONENT(OrderShipDockAtButtonController, Component)

public:
    Ref<::Button> Button;
    Ref<Unit> TargetUnit;

    bool CanOrderMoveToTarget() const;
    void ButtonClick();

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

// Where a cargo sells and where it can be bought, among the traders the player's faction knows.
class CargoPricesScreen : public EngineScreen {
    COMPONENT(CargoPricesScreen, EngineScreen)

public:
    Ref<CargoClass> cargoClass;  // set by the opener; none shows the first of the side list
    bool IncludeEquipment = true;
    float RefreshPriceListInterval = 3;  // seconds of game time

    Ref<CargoPriceTypeList> CargoTypeList;
    Ref<CargoPriceItemList> BuyersGrid, SellersGrid;
    Ref<UnitContextButton> SelectedDockContextButton;
    Ref<OrderShipDockAtButtonController> DockOrderButton;
    Ref<SceneObject> SelectedCargoClassRoot;
    Ref<Image> CargoIconImage;
    Ref<Label> CargoClassLabel, CargoClassInfoLabel;
    Ref<Button> CargoInfoButton;

    Ref<Unit> GetSelectedLocation() const { return selectedLocation; }
    void SetSelectedLocation(Ref<Unit> unit);
    CargoPriceTypeList::Items GetCargoPriceTypeDataItems() const;
    void RefreshSelectableCargoTypes();
    void CargoInfoButtonClick();

    void RefreshPriceLists();
    void RefreshPriceListsActiveItems();
    void RefreshPriceListsPeriodically();
    void ResetScrollPositions();
    void RefreshCurrentCargoClassDisplay();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void SelectCargoClassIfNull();
    void SyncTypeListSelectedItem();
    void OnGridSelection(CargoPriceItemList& grid, const std::shared_ptr<CargoPriceData>& row);

    Ref<Unit> selectedLocation;
    float nextRefreshPriceListsTime = 0;
};
