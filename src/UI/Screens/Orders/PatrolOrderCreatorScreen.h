#pragma once

#include "Engine/Sectors/SectorTarget.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

class Image;
class Sector;
class SectorMapForm;
class Toggle;
struct SectorMapSelectionItem;

// The patrol editor, where the player lays out the waypoints of a fleet's patrol route.

using PatrolNodes = std::vector<SectorTarget>;

class PatrolOrderCreatorList : public ScrollList<std::shared_ptr<SectorTarget>> {
    COMPONENT(PatrolOrderCreatorList, ScrollList)

public:
    Ref<Sector> CurrentSector;
    Colour InactiveSectorListItemColor{0.5f, 0.5f, 0.5f, 1};
    Event<ScrollListItemBase&, std::shared_ptr<SectorTarget>> DeletePatrolNodeEvent;

    void RequestDelete(ScrollListItemBase& row, std::shared_ptr<SectorTarget> target) {
        DeletePatrolNodeEvent(row, target);
    }
};

// A waypoint of the route: its number, sector and position, and a button that removes it.
class PatrolOrderCreatorListItem : public ScrollListItem<std::shared_ptr<SectorTarget>> {
    COMPONENT(PatrolOrderCreatorListItem, ScrollListItem)

public:
    Ref<Label> PositionText;
    Ref<Button> DeleteButton;

    int GetIndex() const;
    void Refresh() override;

protected:
    void awake() override;
};

class PatrolOrderCreatorForm : public Component {
    COMPONENT(PatrolOrderCreatorForm, Component)

public:
    Ref<::PatrolOrderCreatorList> PatrolOrderCreatorList;
    Ref<Button> ConfirmButton;
    Ref<Toggle> IsLoopToggle, RepeatToggle;

    void Refresh();
};

// A numbered waypoint on the sector map, with lines to its neighbours on the route; a leg to another sector ends at
// the gate through which the player's faction knows the way.
class SectorMapWaypointItem : public SectorMapItem {
    COMPONENT(SectorMapWaypointItem, SectorMapItem)

public:
    Colour ConnectionColor{0, 1, 0, 1};
    Colour LoopConnectionColor{0.5f, 0.5f, 0.5f, 1};
    bool IsLastNode = false;
    Ref<::Label> Label;
    SectorTarget Target;
    std::optional<SectorTarget> PreviousNodeSectorTarget, NextNodeSectorTarget;
    int NodeIndex = 0;
    Ref<Image> PreviousNodeConnectionImage, NextNodeConnectionImage;
    float ConnectionImageLengthMultiplierFudge = 1;
    float ConnectionImageRotationZFudge = 0;  // degrees
    bool ShowSectorPositionInLabel = false;

    bool IsFirstNode() const { return NodeIndex == 0; }
    void Refresh() override;
    Vector3 GetWorldPosition() const override;
    void SetActivated(bool active) override;  // a marker put back in the map's cache takes its number and legs along
    static std::optional<SectorTarget> GetGateToward(const SectorTarget& from, const SectorTarget& to);

protected:
    void OnUpdate() override;

private:
    void DrawLine(Image& line, const SectorTarget& end) const;

    std::optional<SectorTarget> effectivePreviousNodeSectorTarget, effectiveNextNodeSectorTarget;
};

// Draws a patrol route by taps on the sector maps, across sectors, and hands it to its opener when confirmed.
class PatrolOrderCreatorScreen : public EngineScreen {
    COMPONENT(PatrolOrderCreatorScreen, EngineScreen)

public:
    static constexpr size_t MaxWaypoints = 64;

    Ref<Button> UniverseMapButton;
    Ref<::SectorMapForm> SectorMapForm;
    Ref<::PatrolOrderCreatorForm> PatrolOrderCreatorForm;
    Event<const PatrolNodes&, bool, bool> OnPatrolRouteConfirmed;  // waypoints, loop, repeat
    Ref<SectorMapWaypointItem> WaypointItemPrefab;

    bool IsLoop() const;
    bool Repeat() const;
    PatrolNodes GetRoute() const;
    void SelectSector(Ref<Sector> sector);
    void AddPatrolNode(const SectorTarget& target);
    void RemovePatrolNode(std::shared_ptr<SectorTarget> target);
    void Redraw();
    void Confirm();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    bool onNavigatingBack() override;

private:
    bool OnMapSelecting(const SectorMapSelectionItem& item);
    void ShowSectorChooser();
    void CreateSectorMapWaypointItemWidget(const SectorTarget& target, std::optional<SectorTarget> previous,
                                           std::optional<SectorTarget> next, int index, bool isLast);

    bool leaving = false;  // the player agreed to drop the route
};
