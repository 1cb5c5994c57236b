/*
 * Holds the switches that callers set, the widgets bound from the scene and the state shared by
 * building, selection and layout. A caller sets the switches, has the map built and can then
 * select or centre on a sector. The current zoom is the public ScaleFactor, and the default it is
 * measured against is taken from it in awake. Items and connections live until the next rebuild
 * and are hidden, not removed, when the player may not see them.
 */
#pragma once

#include <functional>

#include "Math/Rect.h"
#include "UI/EngineScreen.h"

class Label;
class NewOrderTarget;
class PlayerWaypointPath;
class ScrollView;
class Sector;
class Sprite;
class UniverseMapConnectionItem;
class UniverseMapItemUI;
class UniverseMapZoomer;
class WidgetRect;
class Wormhole;
struct SectorNeighbour;

// The map of the sectors that the player knows and the wormholes between them. It describes the selected sector and
// acts on it, or serves other screens as a sector picker.
class UniverseMapScreen : public EngineScreen {
    COMPONENT(UniverseMapScreen, EngineScreen)

public:
    // Set by whoever opens it
    bool IgnoreIntel = false;
    // When false, AutoSelectPlayerSector does nothing and the buttons for allowing and restricting
    // routes stay hidden.
    bool AllowSectorSelection = true;
    bool AllowSectorSelectionPick = true;  // offers the confirm button
    // When false, SelectedSceneRoot stays off whatever is selected.
    bool ShowSelectedSectorInfo = true;
    // Unset and empty differ: unset leaves it to the player's intel, empty shows no sector at all.
    std::optional<std::vector<Ref<Sector>>> CustomDisplayedSectors;  // exactly these, whatever the player knows
    std::optional<std::vector<Ref<Sector>>> EnabledSectors;          // only these can be tapped
    // Unset accepts every item.
    std::function<bool(UniverseMapItemUI&)> SelectingSectorItem;     // false leaves the selection as it is
    // Run by the confirm button with the selected sector. The map does nothing more afterwards, so
    // closing it is up to the callback.
    std::function<void(UniverseMapScreen&, Sector&)> SectorSelectedCallback;

    // The map
    Ref<WidgetRect> ItemHolder;  // its parent has its origin in the middle of the view
    Ref<ScrollView> MapScrollView;
    Ref<UniverseMapZoomer> Zoomer;
    Ref<UniverseMapItemUI> ItemPrefab;
    // The first is for stable connections, the second for unstable ones.
    Ref<UniverseMapConnectionItem> SectorConnectionPrefab, SectorUnstableConnectionPrefab;
    Ref<Sprite> ConnectionSprite, ConnectionStubSprite;
    // The current zoom. Its value at awake becomes the default, so a scene value of 1.5 makes 1.5
    // the normal view.
    float ScaleFactor = 1;
    // The zoomer reads this and the next field as the two ends of its range.
    float MinScaleFactor = 0.5f;
    float MaxScaleFactor = 2;
    // Lower bound for GetItemScale, so that markers do not shrink to nothing when the map is
    // zoomed far out.
    float MinItemScale = 0.1f;
    float ShowLabelsScaleFactorThreshold = 0.35f;
    float GutterSize = 20;
    float SceneConnectionStubLength = 80;
    float DiscoveredSectorConnectionLengthMultiplier = 1;
    float StableConnectionLengthMultiplierFudge = 1;
    float ConnectionRotationZFudge = 0;
    float ConnectionAlpha = 1;
    // When off, sectors and connections take the two default colours below, and hostility is not
    // shown by colour either.
    bool UseSecurityColors = true;
    Colour DefaultSceneColor = Colour::White;
    Colour DefaultSceneConnectionColor = Colour::White;

    // Labels and buttons
    Ref<Label> TitleLabel;
    // Switched as a whole by OnCurrentItemChanged.
    Ref<SceneObject> SelectedSceneRoot;
    Ref<Label> SelectedSectorLabel, SelectedSectorOwnershipLabel, SelectedSectorHomeSectorsLabel,
        SelectedSectorSecurityRatingLabel;
    Ref<Button> ViewSectorMapButton, FlyToSectorButton, SetWaypointToSectorButton, RenameSectorButton,
        ViewPropertyButton, ViewFleetsButton, AllowSectorNavigationButton, RestrictSectorNavigationButton,
        ConfirmSectorSelectionButton, ClearSelectionButton, CenterOnOriginButton;

    const std::string& GetTitle() const;
    void SetTitle(const std::string& title);
    void RestrictNavigationAway();  // makes it a picker

    // Items and connections
    void RebuildIfNeeded();
    // For callers that need the right visibility at once, without waiting for the next update.
    void RebuildIfNeededAndApplyPlayerIntel();
    void HidePatrolPathMarkers();
    // This is the live list, hidden items included. A rebuild empties it, so iterators must not be
    // kept across one.
    const std::vector<Ref<UniverseMapItemUI>>& GetMapItems() const { return mapItems; }
    const std::vector<Ref<UniverseMapConnectionItem>>& GetConnections() const { return sectorConnections; }
    Ref<UniverseMapItemUI> GetSectorItem(Ref<Sector> sector) const;
    Ref<UniverseMapItemUI> GetActiveSectorItem() const;
    bool ShouldShowSector(Ref<Sector> sector) const;
    bool ShouldShowSectorConnection(const UniverseMapConnectionItem& connection) const;
    static bool IsGateConnectionOnPlayerWaypointPath(const PlayerWaypointPath& path, const Wormhole& gate);
    static Colour ColorBySecurity(const Sector& sector);
    Colour GetSectorColor(const Sector& sector) const;
    Colour GetConnectionColor(const Sector& sector) const;

    // Selection
    Ref<UniverseMapItemUI> GetSelectedSectorItem() const { return selectedSectorItem; }
    void SetSelectedSectorItem(Ref<UniverseMapItemUI> item);
    Ref<Sector> GetSelectedSector() const;
    void TrySelect(UniverseMapItemUI& item);
    void SelectSector(Ref<Sector> sector);
    // The empty ref stands for no selection.
    void ClearSelectedItem() { SetSelectedSectorItem({}); }
    void AutoSelectPlayerSector();
    void SetSectorFromOrderTarget(const NewOrderTarget& target);
    void OnCurrentItemChanged();
    bool CanFlyToSelectedSector() const;
    static std::string GetSectorOwnershipDescription(const Sector& sector);
    static Colour GetSectorOwnershipColor(const Sector& sector);
    static std::string GetSectorHomeSectorsDescription(const Sector& sector);

    // Layout. A map position's x and z are the holder's x and y.
    Vector3 GetLocalPosition(Vector3 mapPosition) const;
    Vector3 GetSectorLocalPosition(const Sector& sector) const;
    Vector3 ConvertMapAreaLocalPositionToWorld(Vector3 localPosition) const;
    Vector3 ConvertMapAreaLocalSectorPosition(Vector3 localPosition) const;
    Rect GetMapRect() const;
    void CenterOnMapPosition(Vector3 mapPosition);
    void CenterOnSector(Ref<Sector> sector);
    void CenterOnPlayerSector();
    void CenterOnOrderTargetSector(const NewOrderTarget& target);
    float GetDefaultScaleFactor() const { return defaultScaleFactor; }
    // Relative to the default zoom, where it is 1. With a default of 10 and a ScaleFactor of 0.5
    // the ratio is 0.05, which MinItemScale raises to 0.1.
    float GetItemScale() const { return std::max(ScaleFactor / defaultScaleFactor, MinItemScale); }
    void SetScaleFactor(float scale);  // about the middle of the view
    void ResetZoom() { SetScaleFactor(defaultScaleFactor); }

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    void onNotCurrentPanel() override;

private:
    void Rebuild();
    void CreateConnections(bool stable);
    void CreateAndAddSectorConnection(Sector& sector, const SectorNeighbour& neighbour);
    void CreateItem(Sector& sector);
    void ApplyPlayerIntel();

    Vector3 GetViewWorldPosition() const;
    void RepositionUniverseMap(Vector3 viewPosition);
    void UpdateItemHolderSize();

    void WireButtons();
    void RefreshSelectedSectorLabels();
    void RefreshSelectedSectorButtonsEnabled();
    void FlyToSectorButtonClick(Sector& sector);
    void RenameSectorButtonClick(Sector& sector);
    void SetNavigationExcluded(Sector& sector, bool excluded);

    // The engine's sectors as Rebuild last read them. Connections and items are made from the same
    // list, so they cover the same sectors.
    std::vector<Ref<Sector>> sectorsToRender;
    std::vector<Ref<UniverseMapItemUI>> mapItems;
    std::vector<Ref<UniverseMapConnectionItem>> sectorConnections;
    // Change it through SetSelectedSectorItem, which repaints the items and the panel. Null means
    // no selection.
    Ref<UniverseMapItemUI> selectedSectorItem;
    Vector3 worldCenterMapPosition;  // shown at the holder's origin
    // Negative until awake has run; GetItemScale then gets a negative ratio and returns
    // MinItemScale.
    float defaultScaleFactor = -1;
};
