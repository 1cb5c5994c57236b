/*
 * Builds the map once from the engine's sectors and afterwards only shows, hides and refreshes
 * what was built. Rebuild destroys the old objects, fixes the map centre and creates connections
 * before sector items; nothing in awake calls it, so a caller has to go through RebuildIfNeeded.
 * Each frame update applies the zoom, then lets the player's intel decide what is visible, and
 * then refreshes the active objects. The colour methods share one rule, by which hostility
 * outranks security level.
 */
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Math/Random.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Showing.h"
#include "UI/EngineScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapConnectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"
#include "UI/Screens/UniverseMap/UniverseMapZoomer.h"

// ItemPrefab is a plain FIELD and Rebuild tests it for null, while the connection prefabs are
// REQUIRED and are dereferenced without a test.
DESCRIBE(UniverseMapScreen) {
    schema.Fields(
        REQUIRED(ItemHolder), REQUIRED(MapScrollView), REQUIRED(Zoomer), FIELD(ItemPrefab),
        REQUIRED(SectorConnectionPrefab), REQUIRED(SectorUnstableConnectionPrefab), FIELD(ConnectionSprite),
        FIELD(ConnectionStubSprite), FIELD(ScaleFactor), FIELD(MinScaleFactor), FIELD(MaxScaleFactor),
        FIELD(MinItemScale), FIELD(ShowLabelsScaleFactorThreshold), FIELD(GutterSize), FIELD(SceneConnectionStubLength),
        FIELD(DiscoveredSectorConnectionLengthMultiplier), FIELD(StableConnectionLengthMultiplierFudge),
        FIELD(ConnectionRotationZFudge), FIELD(ConnectionAlpha), FIELD(UseSecurityColors), FIELD(DefaultSceneColor),
        FIELD(DefaultSceneConnectionColor), REQUIRED(TitleLabel), REQUIRED(SelectedSceneRoot),
        REQUIRED(SelectedSectorLabel), REQUIRED(SelectedSectorOwnershipLabel), REQUIRED(SelectedSectorHomeSectorsLabel),
        REQUIRED(SelectedSectorSecurityRatingLabel), REQUIRED(ViewSectorMapButton), REQUIRED(FlyToSectorButton),
        REQUIRED(SetWaypointToSectorButton), REQUIRED(RenameSectorButton), REQUIRED(ViewPropertyButton),
        REQUIRED(ViewFleetsButton), REQUIRED(AllowSectorNavigationButton), REQUIRED(RestrictSectorNavigationButton),
        REQUIRED(ConfirmSectorSelectionButton), REQUIRED(ClearSelectionButton), REQUIRED(CenterOnOriginButton));
}

void UniverseMapScreen::awake() {
    EngineScreen::awake();
    // The scale set in the scene becomes the default that ResetZoom returns to and GetItemScale
    // divides by, so it must be copied before any zooming.
    defaultScaleFactor = ScaleFactor;
    // Puts the panel into its unselected state. Clearing the selection would not do it, as
    // SetSelectedSectorItem returns early when nothing changes.
    OnCurrentItemChanged();
    WireButtons();
}

void UniverseMapScreen::refresh() {
    EngineScreen::refresh();
    if (!GetEng()) return;
    // Must come before the next line, which reads from the item's active state whether the
    // selected sector is still visible. A sector that has become hidden is deselected.
    ApplyPlayerIntel();
    if (selectedSectorItem && !selectedSectorItem->GetObject().IsActiveSelf()) ClearSelectedItem();
    OnCurrentItemChanged();
}

void UniverseMapScreen::update() {
    EngineScreen::update();
    if (!GetEng()) return;
    // Zoom is handled first, so the connections and items refreshed below already run with this
    // frame's scale.
    Zoomer->UpdateZoomLevel();
    // Repeated every frame so that a newly discovered sector or wormhole appears without a
    // rebuild.
    ApplyPlayerIntel();
    RefreshSelectedSectorButtonsEnabled();
    for (const Ref<UniverseMapConnectionItem>& connection : sectorConnections)
        if (connection->IsActiveAndEnabled()) connection->Refresh();
    for (const Ref<UniverseMapItemUI>& item : mapItems)
        if (item->IsActiveAndEnabled()) item->UpdateMapItem();
}

void UniverseMapScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    for (const Ref<UniverseMapItemUI>& item : mapItems) item->RefreshNameLabel();
    OnCurrentItemChanged();
}

void UniverseMapScreen::onNotCurrentPanel() {
    EngineScreen::onNotCurrentPanel();
    // Leftover scroll movement must not carry on while another panel is in front.
    MapScrollView->StopMovement();
}

const std::string& UniverseMapScreen::GetTitle() const { return TitleLabel->GetText(); }

void UniverseMapScreen::SetTitle(const std::string& title) { TitleLabel->SetText(title); }

// Sets flags only; the panel follows at the next OnCurrentItemChanged. AllowSectorSelectionPick is
// left alone, so the confirm button can still be offered.
void UniverseMapScreen::RestrictNavigationAway() {
    ShowSelectedSectorInfo = false;
    ShowDockHeader = false;
    RestrictNavigationAwayEnabled = true;
}

// An empty item list counts as not built. A build that ended without items, for want of an engine
// or a prefab, is therefore tried again at the next call.
void UniverseMapScreen::RebuildIfNeeded() {
    if (mapItems.empty()) Rebuild();
}

void UniverseMapScreen::RebuildIfNeededAndApplyPlayerIntel() {
    RebuildIfNeeded();
    ApplyPlayerIntel();
}

void UniverseMapScreen::Rebuild() {
    // The lists are emptied before the objects are destroyed, so they never hold refs to dead
    // ones. Destruction is immediate because the new children are added to the same holder in this
    // call.
    sectorConnections.clear();
    mapItems.clear();
    ItemHolder->GetObject().DestroyChildrenImmediate();
    if (!GetEng()) return;

    sectorsToRender = GetEng()->GetSectors();
    const Vector2 centre = GetMapRect().GetCentre();
    // The rectangle is flat and its y is the map's z, so a centre of (100, 40) becomes (100, 0,
    // 40). It is set before anything is created, as positions on the holder are measured from it.
    worldCenterMapPosition = {centre.x, 0, centre.y};
    UpdateItemHolderSize();

    // Back to front
    CreateConnections(false);
    CreateConnections(true);
    // The connections made above stay on the map even though no items follow.
    if (!ItemPrefab) return Log::Error("Cannot create scene items. ItemPrefab not assigned");
    for (const Ref<Sector>& sector : sectorsToRender) CreateItem(*sector);
    HidePatrolPathMarkers();
}

// Called once for each kind, so that unstable lines lie beneath the stable ones whichever sectors
// they join.
void UniverseMapScreen::CreateConnections(bool stable) {
    for (const Ref<Sector>& sector : sectorsToRender)
        for (const SectorNeighbour& neighbour : sector->GetNeighbours())
            if (neighbour.IsStableConnection() == stable) CreateAndAddSectorConnection(*sector, neighbour);
}

// Makes one object for each neighbour entry. If A lists B and B lists A, the pair gets two
// connections, each tied to the sector it starts from.
void UniverseMapScreen::CreateAndAddSectorConnection(Sector& sector, const SectorNeighbour& neighbour) {
    const auto prefab = neighbour.IsStableConnection() ? SectorConnectionPrefab : SectorUnstableConnectionPrefab;
    UniverseMapConnectionItem& connection = *Instantiate(*prefab, ItemHolder->GetObject());
    connection.UniverseMap = this;
    connection.sector = sector;
    connection.Neighbour = neighbour;
    // This and Refresh take no arguments, so the map, sector and neighbour have to be set
    // beforehand.
    connection.SetPositionAndRotation();
    connection.Refresh();
    sectorConnections.push_back(connection);
}

// The first icon refresh falls at a fraction of the interval drawn from the sector's UniqueId, so
// a rebuild gives the same sector the same fraction.
void UniverseMapScreen::CreateItem(Sector& sector) {
    UniverseMapItemUI& item = *Instantiate(*ItemPrefab, ItemHolder->GetObject());
    item.UniverseMapUI = this;
    item.sector = sector;
    item.GetObject().SetName(sector.Name);
    item.Refresh();
    // Spread out, and without drawing on the game's own random numbers.
    item.NextSectorIconsRefreshTime =
        Time::Now() + RandomGenerator(sector.UniqueId).NextFloat() * UniverseMapItemUI::SectorIconsRefreshTimeInterval;
    mapItems.push_back(item);
}

void UniverseMapScreen::HidePatrolPathMarkers() {
    for (const Ref<UniverseMapItemUI>& item : mapItems) SetShown(item->PatrolPathCreatorImage, false);
}

// Nothing is created or destroyed here, so refs held elsewhere, such as the selected item, stay
// valid.
void UniverseMapScreen::ApplyPlayerIntel() {
    for (const Ref<UniverseMapItemUI>& item : mapItems) SetShown(item, ShouldShowSector(item->sector));
    for (const Ref<UniverseMapConnectionItem>& connection : sectorConnections)
        SetShown(connection, ShouldShowSectorConnection(*connection));
}

// A custom list overrides intel altogether: an empty one hides every sector, an unset one leaves
// the decision to intel. Without a local faction everything is shown.
bool UniverseMapScreen::ShouldShowSector(Ref<Sector> sector) const {
    if (!sector) return false;
    if (CustomDisplayedSectors)
        return std::ranges::find(*CustomDisplayedSectors, sector) != CustomDisplayedSectors->end();
    const Ref<Faction> player = GetEng()->GetLocalFaction();
    return IgnoreIntel || !player || player->Intel->IsSectorDiscovered(sector);
}

// The gate's sector must be visible first, and IgnoreIntel or a missing player faction then
// settles it. Otherwise the gate itself must be discovered, and an unstable wormhole must also
// have been entered: one merely seen stays hidden.
bool UniverseMapScreen::ShouldShowSectorConnection(const UniverseMapConnectionItem& connection) const {
    const Ref<Wormhole> gate = connection.GetConnectingGate();
    if (!gate || !ShouldShowSector(gate->GetSector())) return false;
    const Ref<Faction> player = GetEng()->GetLocalFaction();
    if (IgnoreIntel || !player) return true;
    FactionIntel& intel = *player->Intel;
    // The sector is tested for discovery again because a custom list lets undiscovered ones
    // through the check above.
    return intel.IsUnitDiscovered(gate->GetUnit(), MaxFloat) && intel.IsSectorDiscovered(gate->GetSector()) &&
           (!gate->IsUnstable || intel.HasWormholeBeenEntered(gate));
}

// Searches hidden items too, so the result may be inactive. Null if no item was built for the
// sector.
Ref<UniverseMapItemUI> UniverseMapScreen::GetSectorItem(Ref<Sector> sector) const {
    const auto found =
        std::ranges::find_if(mapItems, [&](const Ref<UniverseMapItemUI>& item) { return item->sector == sector; });
    return found != mapItems.end() ? *found : nullptr;
}

Ref<UniverseMapItemUI> UniverseMapScreen::GetActiveSectorItem() const {
    return GetSectorItem(GetEng()->GetActiveSector());
}

// With waypoints gate A, an open position and gate B, in that order, A counts as passed through
// and B does not.
bool UniverseMapScreen::IsGateConnectionOnPlayerWaypointPath(const PlayerWaypointPath& path, const Wormhole& gate) {
    if (!path.HasValidPath()) return false;
    // A path that ends at the gate does not go through it.
    return std::any_of(path.GetWaypoints().begin(), path.GetWaypoints().end() - 1, [&](const WorldNavpoint& navpoint) {
        return navpoint.TargetType == WorldNavpointTargetType::Gate && navpoint.TargetSectorObject == gate.GetUnit();
    });
}

// Only a sector held by a faction hostile to the player gets the hostile colour. Unclaimed sectors
// and the player's own are coloured by security level, as is everything when there is no local
// faction.
Colour UniverseMapScreen::ColorBySecurity(const Sector& sector) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> owner = sector.GetControllingFaction();
    const Ref<Faction> player = engine.GetLocalFaction();
    const bool isHostile = owner && player && owner != player && owner->IsHostileToOrAlwaysHostileTo(player);
    return isHostile ? GameSettings::Current().colorSettings->UniverseMapHostileSectorColor
                     : engine.GetSecurityColor(sector.SecurityLevel);
}

Colour UniverseMapScreen::GetSectorColor(const Sector& sector) const {
    return UseSecurityColors ? ColorBySecurity(sector) : DefaultSceneColor;
}

// ConnectionAlpha applies to security colours only; the default connection colour keeps its own
// alpha.
Colour UniverseMapScreen::GetConnectionColor(const Sector& sector) const {
    return UseSecurityColors ? ColorBySecurity(sector).WithAlpha(ConnectionAlpha) : DefaultSceneConnectionColor;
}
