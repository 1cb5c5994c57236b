#pragma once

#include <memory>
#include <set>

#include "Common/Enum.h"
#include "UI/Controls/Lists/ScrollList.h"

class Graphic;
class HudScreen;
class Label;
class SectorObject;
class Toggle;
class Unit;
class UnitConditionControllerUI;

// The kinds of unit that the scanner's list can be narrowed to.
enum class HUDScannerFilterType { Stations = 0, Ships = 1, Cargo = 2, Asteroids = 3, Wormholes = 4, Hostiles = 5 };
ENUM_NAMES(HUDScannerFilterType, Stations, Ships, Cargo, Asteroids, Wormholes, Hostiles)

// One unit on the scanner's list.
struct HUDScannerItem {
    Ref<Unit> unit;
    float Distance = 0;  // horizontal, from the player's unit
    bool IsCustomWaypoint = false;
    bool IsMissionWaypoint = false;
};

// Which kinds the last scan found, whatever the filters.
struct HUDScannerScanFilterResult {
    bool Stations = false, Ships = false, Cargo = false, Hostiles = false, Asteroids = false, Wormholes = false;
};

struct HUDScannerScanResult {
    HUDScannerScanFilterResult FilterResult;
    std::vector<std::shared_ptr<HUDScannerItem>> Items;
};

class HUDScannerFilterToggle : public Component {
    COMPONENT(HUDScannerFilterToggle, Component)

public:
    HUDScannerFilterType filterType = HUDScannerFilterType::Ships;
    Ref<Toggle> toggle;
    Ref<SceneObject> AvailableObject;  // shown when the scan found one of the kind
};

class HUDScannerDisplayFilterToggles : public Component {
    COMPONENT(HUDScannerDisplayFilterToggles, Component)

public:
    Ref<HUDScannerFilterToggle> AsteroidsToggle, CargoToggle, ShipsToggle, StationsToggle, WormholesToggle,
        HostilesToggle;
};

class HUDScannerDisplayList : public ScrollList<std::shared_ptr<HUDScannerItem>> {
    COMPONENT(HUDScannerDisplayList, ScrollList)

public:
    void Cleanup() { CleanupOnDisable(); }
};

class HUDScannerDisplayListItem : public ScrollListItem<std::shared_ptr<HUDScannerItem>> {
    COMPONENT(HUDScannerDisplayListItem, ScrollListItem)

public:
    Ref<Graphic> MissionPathIcon, CustomPathIcon;
    Ref<UnitConditionControllerUI> UnitConditionController;
    Ref<Label> NameText, DistanceText;

    void Refresh() override;
    void Tick() override;
    void CleanupOnDisable() override;
};

// The list of what the scanner found around the player, nearest first, by kind. A row chosen becomes the target.
class HUDScannerDisplayListController : public Component {
    COMPONENT(HUDScannerDisplayListController, Component)

public:
    bool ReverseScannerListOrder = false;
    Ref<HudScreen> HUD;
    float ListRefreshFrequency = 1;  // game seconds
    Ref<HUDScannerDisplayList> ScannerDisplayList;
    Ref<HUDScannerDisplayFilterToggles> FilterToggles;
    Ref<SceneObject> Panel;  // shown and hidden as a whole

    void Show();
    void Hide();
    void ToggleShown();
    bool IsShown() const;
    void RefreshItems();
    void Tick();
    void CleanupOnDisable();
    HUDScannerScanResult GetItems();
    bool IsUnitFiltered(const Unit& unit, bool isHostile, bool showAll) const;
    bool IsShowingAll() const;
    static bool IsUnitValidTarget(Ref<Unit> unit);

protected:
    void OnCreated() override;

private:
    void SubscribeSelection();
    void SelectCurrentTarget();
    bool IsOn(const Ref<HUDScannerFilterToggle>& toggle) const;

    std::vector<std::shared_ptr<HUDScannerItem>> itemCache;
    float nextListRefreshTime = 0;  // game time
    bool selecting = false;         // while the list follows the HUD, its changes are not the player's
};
