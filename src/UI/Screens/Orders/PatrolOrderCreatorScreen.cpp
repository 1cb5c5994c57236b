/*
 * Lets the player build a patrol route by picking points on a sector map, across several sectors
 * if wanted. The list's items are the route, in patrol order; GetRoute copies them out for drawing
 * and for the confirm event. Adding or removing a waypoint, or switching the loop, ends in Redraw,
 * which makes new markers for the waypoints in the displayed sector and renumbers the list. The
 * opener must choose a sector before anything is drawn, and must subscribe to
 * OnPatrolRouteConfirmed for Confirm to have an effect. Both Confirm and an accepted cancel set a
 * flag that lets the screen close without a question.
 */
#include "UI/Screens/Orders/PatrolOrderCreatorScreen.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/UniversePath.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapSceneDrawer.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(PatrolOrderCreatorList) { schema.Fields(FIELD(InactiveSectorListItemColor)); }
DESCRIBE(PatrolOrderCreatorListItem) { schema.Fields(REQUIRED(PositionText), REQUIRED(DeleteButton)); }
DESCRIBE(PatrolOrderCreatorForm) {
    schema.Fields(REQUIRED(PatrolOrderCreatorList), REQUIRED(ConfirmButton), REQUIRED(IsLoopToggle),
                  REQUIRED(RepeatToggle));
}
DESCRIBE(SectorMapWaypointItem) {
    schema.Fields(FIELD(ConnectionColor), FIELD(LoopConnectionColor), REQUIRED(Label),
                  REQUIRED(PreviousNodeConnectionImage), REQUIRED(NextNodeConnectionImage),
                  FIELD(ConnectionImageLengthMultiplierFudge), FIELD(ConnectionImageRotationZFudge),
                  FIELD(ShowSectorPositionInLabel));
}
DESCRIBE(PatrolOrderCreatorScreen) {
    schema
        .Fields(REQUIRED(UniverseMapButton), REQUIRED(SectorMapForm), REQUIRED(PatrolOrderCreatorForm),
                REQUIRED(WaypointItemPrefab))
        .Actions(ACTION(Confirm));
}

// The route list

void PatrolOrderCreatorListItem::awake() {
    // The row doesn't remove itself: it passes the request to its list, and the screen's handler
    // for DeletePatrolNodeEvent changes the items and redraws.
    DeleteButton->Clicked.Subscribe(*this, [this] {
        if (const Ref<PatrolOrderCreatorList> list = GetParentList().As<PatrolOrderCreatorList>())
            list->RequestDelete(*this, Item);
    });
}

// Looks the item up by pointer, not by position, so two waypoints at the same place still get
// their own numbers. Without a list the index is 0, and an item not found gives the number of
// items.
int PatrolOrderCreatorListItem::GetIndex() const {
    const Ref<PatrolOrderCreatorList> list = GetParentList().As<PatrolOrderCreatorList>();
    if (!list) return 0;
    const auto items = list->GetActiveItems();
    return static_cast<int>(std::ranges::find(items, Item) - items.begin());
}

void PatrolOrderCreatorListItem::Refresh() {
    const SectorTarget& target = *Item;
    const Ref<PatrolOrderCreatorList> list = GetParentList().As<PatrolOrderCreatorList>();
    PositionText->SetText(Format("{0}. {1} - {2}", GetIndex() + 1, target.sector ? target.sector->Name : "",
                                 TextFormattingHelper::FormatSectorPosition(target.SectorPosition)));
    // Waypoints in the sector on display are white and the others take the list's inactive colour;
    // a row without a list is white as well.
    PositionText->SetColour(list && target.sector == list->CurrentSector
                                ? Colour::White
                                : (list ? list->InactiveSectorListItemColor : Colour::White));
}

void PatrolOrderCreatorForm::Refresh() { PatrolOrderCreatorList->Refresh(); }

// Markers

Vector3 SectorMapWaypointItem::GetWorldPosition() const {
    // Without a sector the position is used unchanged.
    return Target.sector ? Target.sector->ToWorldPosition(Target.SectorPosition) : Target.SectorPosition;
}

// Finds where a line should end when the next waypoint lies in another sector: at the wormhole on
// the second node of the path that the local faction's intel gives. Only this first step matters,
// however many jumps follow. Whatever is missing, be it faction, intel, sector, path or wormhole
// unit, gives no value, and so no line is drawn.
std::optional<SectorTarget> SectorMapWaypointItem::GetGateToward(const SectorTarget& from, const SectorTarget& to) {
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    if (!faction || !faction->Intel || !from.sector || !to.sector) return std::nullopt;
    const std::shared_ptr<const UniversePath> route = faction->Intel->GetUniversePath(from.sector, to.sector);
    if (!route || route->Jumps < 0 || route->Nodes.size() < 2 || !route->Nodes[1].wormhole) return std::nullopt;
    const Ref<Unit> gate = route->Nodes[1].wormhole->GetUnit();
    if (!gate) return std::nullopt;
    return SectorTarget::FromSectorPosition(gate->GetSector(), gate->GetSectorPosition());
}

void SectorMapWaypointItem::SetActivated(bool active) {
    SectorMapItem::SetActivated(active);
    GetObject().SetActive(active);
}

// Works out the line ends once, for OnUpdate to reuse. A link within one sector is drawn by the
// later waypoint, through its previous line; the next line is used only towards another sector, so
// no link is drawn twice. With waypoints 1 and 2 in one sector and 3 in another, marker 2 draws a
// line to 1 and one to the wormhole towards 3.
void SectorMapWaypointItem::Refresh() {
    SectorMapItem::Refresh();
    Label->SetText(ShowSectorPositionInLabel ? Format("{0}. {1}", NodeIndex + 1,
                                                      TextFormattingHelper::FormatSectorPosition(Target.SectorPosition))
                                             : Format("{0}", NodeIndex + 1));
    // Cleared first, so that a marker refreshed with other neighbours doesn't keep an old line
    // end.
    effectivePreviousNodeSectorTarget.reset();
    if (PreviousNodeSectorTarget)
        effectivePreviousNodeSectorTarget = PreviousNodeSectorTarget->sector == Target.sector
                                                ? PreviousNodeSectorTarget
                                                : GetGateToward(Target, *PreviousNodeSectorTarget);
    effectiveNextNodeSectorTarget.reset();
    if (NextNodeSectorTarget && NextNodeSectorTarget->sector != Target.sector)
        effectiveNextNodeSectorTarget = GetGateToward(Target, *NextNodeSectorTarget);
    PreviousNodeConnectionImage->GetObject().SetActive(effectivePreviousNodeSectorTarget.has_value());
    NextNodeConnectionImage->GetObject().SetActive(effectiveNextNodeSectorTarget.has_value());
    // The link that closes a loop runs from the last waypoint to the first, so it is the last
    // marker's next line or the first marker's previous line; both take the loop colour.
    NextNodeConnectionImage->SetColour(IsLastNode ? LoopConnectionColor : ConnectionColor);
    PreviousNodeConnectionImage->SetColour(IsFirstNode() ? LoopConnectionColor : ConnectionColor);
    if (effectivePreviousNodeSectorTarget) DrawLine(*PreviousNodeConnectionImage, *effectivePreviousNodeSectorTarget);
    if (effectiveNextNodeSectorTarget) DrawLine(*NextNodeConnectionImage, *effectiveNextNodeSectorTarget);
}

// Turns and stretches the image between two screen points; its position is not touched. For an
// offset of (30, 40) the angle is about 53.13 degrees plus the rotation setting, and the length is
// 50 times the multiplier, rounded to a whole number.
void SectorMapWaypointItem::DrawLine(Image& line, const SectorTarget& end) const {
    if (!sectorMap || !end.sector) return;
    const Vector3 from = sectorMap->ConvertWorldToScreen(GetWorldPosition());
    const Vector3 to = sectorMap->ConvertWorldToScreen(end.sector->ToWorldPosition(end.SectorPosition));
    const Vector3 delta = to - from;
    // 57.29578 turns radians into degrees. atan2 takes the signs of both parts into account, so
    // lines to the left and straight up or down come out right too.
    const float angle = std::atan2(delta.y, delta.x) * 57.29578f + ConnectionImageRotationZFudge;
    line.GetObject().SetLocalEulerAngles({0, 0, angle});
    const float length = std::nearbyint(glm::length(Vector2(delta.x, delta.y)) * ConnectionImageLengthMultiplierFudge);
    if (const Ref<WidgetRect> rect = line.GetComponent<WidgetRect>()) rect->SetWidth(length);
}

// Screen distances change as the map is zoomed, so the lines are laid out again on each update.
// The ends come from the last Refresh, which spares a path search here.
void SectorMapWaypointItem::OnUpdate() {
    if (!sectorMap) return;
    if (effectivePreviousNodeSectorTarget) DrawLine(*PreviousNodeConnectionImage, *effectivePreviousNodeSectorTarget);
    if (effectiveNextNodeSectorTarget) DrawLine(*NextNodeConnectionImage, *effectiveNextNodeSectorTarget);
}

// The screen

void PatrolOrderCreatorScreen::awake() {
    EngineScreen::awake();
    PatrolOrderCreatorForm->ConfirmButton->Clicked.Subscribe(*this, &Self::Confirm);
    SectorMap& map = *SectorMapForm->sectorMap;
    // Leaves only items that neither have nor had a unit, which are the plain points a waypoint
    // can be made from.
    map.CustomSelectionFilter = [](const SectorMapSelectionItem& item) { return !item.unit && !item.HadUnit; };
    if (map.sectorMapCurrentTargetController)
        map.sectorMapCurrentTargetController->OnSelecting = [this](const SectorMapSelectionItem& item) {
            return OnMapSelecting(item);
        };
    PatrolOrderCreatorForm->PatrolOrderCreatorList->DeletePatrolNodeEvent.Subscribe(
        *this, [this](auto&, std::shared_ptr<SectorTarget> target) { RemovePatrolNode(target); });
    UniverseMapButton->Clicked.Subscribe(*this, &Self::ShowSectorChooser);
    // The loop switch changes which lines are drawn, so it redraws at once. The repeat switch has
    // no visible effect on the map and is simply read in Confirm.
    PatrolOrderCreatorForm->IsLoopToggle->ValueChanged.Subscribe(*this, [this](bool) { Redraw(); });
}

bool PatrolOrderCreatorScreen::IsLoop() const { return PatrolOrderCreatorForm->IsLoopToggle->IsOn(); }
bool PatrolOrderCreatorScreen::Repeat() const { return PatrolOrderCreatorForm->RepeatToggle->IsOn(); }

PatrolNodes PatrolOrderCreatorScreen::GetRoute() const {
    PatrolNodes route;
    // Copies the values, so the route handed out is not changed by later edits to the list.
    for (const std::shared_ptr<SectorTarget>& target : PatrolOrderCreatorForm->PatrolOrderCreatorList->GetActiveItems())
        route.push_back(*target);
    return route;
}

// The list and the map must agree on the sector: the first uses it for row colours, the second for
// the markers. Nothing is repainted here, so a caller with the screen already open must refresh it
// afterwards.
void PatrolOrderCreatorScreen::SelectSector(Ref<Sector> sector) {
    PatrolOrderCreatorForm->PatrolOrderCreatorList->CurrentSector = sector;
    SectorMapForm->SetSector(sector);
}

// Turns a pick on the map into a new waypoint. It returns false on every path, even after adding
// one, so the pick itself doesn't become the map's selection.
bool PatrolOrderCreatorScreen::OnMapSelecting(const SectorMapSelectionItem& item) {
    if (item.unit || item.HadUnit) return false;
    // Checked before adding, so the list can reach MaxWaypoints but a further pick brings up the
    // message instead.
    if (PatrolOrderCreatorForm->PatrolOrderCreatorList->GetTotalItemCount() >= static_cast<int>(MaxWaypoints)) {
        UIController::Instance()->ShowMessageBox("Maximum number of waypoints reached", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Warning);
        return false;
    }
    AddPatrolNode(SectorTarget::FromSectorPosition(SectorMapForm->GetSector(), item.SectorPosition));
    return false;
}

void PatrolOrderCreatorScreen::AddPatrolNode(const SectorTarget& target) {
    // Each waypoint gets its own shared object, whose pointer serves as its identity for numbering
    // and removal, even if the same place is picked twice.
    PatrolOrderCreatorForm->PatrolOrderCreatorList->Add(std::make_shared<SectorTarget>(target));
    Redraw();
}

void PatrolOrderCreatorScreen::RemovePatrolNode(std::shared_ptr<SectorTarget> target) {
    ::PatrolOrderCreatorList& list = *PatrolOrderCreatorForm->PatrolOrderCreatorList;
    auto items = list.GetActiveItems();
    // Compares pointers: if a route visits one point twice, only the chosen visit is removed. The
    // work is done on a copy, which then replaces the list's items.
    std::erase(items, target);
    list.SetItems(std::move(items));
    Redraw();
}

// Rebuilds the map first and then adds the markers on top of it. Each marker is told its
// neighbours in the whole route, even those in other sectors, so that it can draw lines towards
// them.
void PatrolOrderCreatorScreen::Redraw() {
    if (!SectorMapForm->GetSector()) return;  // shown before its opener has chosen a sector
    if (SectorMapForm->SectorMapDrawer) SectorMapForm->SectorMapDrawer->RebuildMap();
    const PatrolNodes route = GetRoute();
    const size_t count = route.size();
    for (size_t index = 0; index < count; ++index) {
        std::optional<SectorTarget> previous, next;
        // With three waypoints and no loop, the first has no previous and the last has no next;
        // with a loop they become each other's neighbours. The count test keeps a lone waypoint
        // from being its own previous, and its next, which would be itself, draws nothing because
        // it is in the same sector.
        if (index > 0)
            previous = route[index - 1];
        else if (IsLoop() && count >= 2)
            previous = route.back();
        if (index + 1 < count)
            next = route[index + 1];
        else if (IsLoop())
            next = route.front();
        // The index counts the whole route, so the markers in one sector may read 1 and 3 when
        // waypoint 2 is elsewhere.
        if (route[index].sector == SectorMapForm->GetSector())
            CreateSectorMapWaypointItemWidget(route[index], previous, next, static_cast<int>(index),
                                              index + 1 == count);
    }
    PatrolOrderCreatorForm->Refresh();
}

void PatrolOrderCreatorScreen::CreateSectorMapWaypointItemWidget(const SectorTarget& target,
                                                                 std::optional<SectorTarget> previous,
                                                                 std::optional<SectorTarget> next, int index,
                                                                 bool isLast) {
    SectorMap& map = *SectorMapForm->sectorMap;
    const Ref<SectorMapWaypointItem> marker = map.CreateAndActivateItemWidget(*WaypointItemPrefab, *map.OverlayRoot);
    // The map, target and neighbours must be set before Refresh, which reads them and lays out the
    // lines at once; without the map DrawLine returns early.
    marker->sectorMap = map;
    marker->Target = target;
    marker->PreviousNodeSectorTarget = std::move(previous);
    marker->NextNodeSectorTarget = std::move(next);
    marker->NodeIndex = index;
    marker->IsLastNode = isLast;
    marker->Refresh();
    map.AddItem(*marker);
}

void PatrolOrderCreatorScreen::Confirm() {
    // With no subscriber nothing happens, and leaving stays false, so going back still asks.
    if (!OnPatrolRouteConfirmed.HasSubscribers()) return;
    // Set before the event is raised, so a subscriber that closes this screen in its handler
    // doesn't set off the cancel question.
    leaving = true;
    OnPatrolRouteConfirmed(GetRoute(), IsLoop(), Repeat());
}

void PatrolOrderCreatorScreen::refresh() {
    const Ref<Sector> sector = SectorMapForm->GetSector();
    if (!sector) return;  // shown before its opener has chosen a sector
    SectorMapForm->SetTitle("Create Patrol Order - " + sector->Name);
    SectorMapForm->Refresh();
    PatrolOrderCreatorForm->Refresh();
    Redraw();
}

void PatrolOrderCreatorScreen::update() {
    // A route needs at least two waypoints. The loop switch is only disabled below that, not
    // turned off, so IsLoop can still be true with one waypoint left.
    const bool route = PatrolOrderCreatorForm->PatrolOrderCreatorList->GetTotalItemCount() > 1;
    PatrolOrderCreatorForm->ConfirmButton->SetInteractable(route);
    PatrolOrderCreatorForm->IsLoopToggle->SetInteractable(route);
    if (SectorMapForm->GetSector()) SectorMapForm->Tick();
}

// Going back is free with an empty route or once leaving is set. Otherwise it is refused for now
// and the player is asked; OK sets leaving and starts the navigation again, which then passes the
// test above instead of asking once more.
bool PatrolOrderCreatorScreen::onNavigatingBack() {
    if (leaving || PatrolOrderCreatorForm->PatrolOrderCreatorList->GetTotalItemCount() == 0)
        return EngineScreen::onNavigatingBack();
    UIController::Instance()->ShowMessageBox(
        "Cancel patrol order creation?", MessageBoxButtons::OkCancel,
        [screen = Ref<PatrolOrderCreatorScreen>(*this)](auto&, MessageBoxResult result) {
            // The box may outlast the screen, so the reference is tested before use.
            if (result != MessageBoxResult::Ok || !screen) return;
            screen->leaving = true;
            if (const Ref<ScreenBase> back = screen->GetBackTarget()) UI::GetNavigator().NavigateBackTo(*back);
        },
        MessageBoxIcon::Question);
    return false;
}

void PatrolOrderCreatorScreen::ShowSectorChooser() {
    const Ref<Sector> current = SectorMapForm->GetSector();
    const PatrolNodes route = GetRoute();
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen(
        [&](UniverseMapScreen& map) {
            map.SetTitle("Create Patrol Order - Select sector...");
            map.ShowDockHeader = false;
            map.ShowSelectedSectorInfo = false;
            // Opens the map on the sector being edited, if one has been chosen.
            if (current) map.SelectSector(current);
            map.SectorSelectedCallback = [screen = Ref<PatrolOrderCreatorScreen>(*this)](UniverseMapScreen& sender,
                                                                                         Sector& picked) {
                if (!screen) return;
                // The new sector must be set first, as the centring and the refresh both work on
                // the displayed sector. Waypoints already placed elsewhere stay in the route.
                screen->SelectSector(picked);
                screen->SectorMapForm->sectorMap->CenterOnWorldPosition(picked.ToWorldPosition({}));
                screen->Refresh();
                sender.NavigateBack();
            };
        },
        [&](UniverseMapScreen& map) {
            if (current) map.CenterOnSector(current);
            std::vector<Ref<Sector>> marked;
            // A sector with several waypoints is listed once, so its map item is looked up and
            // marked a single time.
            for (const SectorTarget& target : route)
                if (target.sector && std::ranges::find(marked, target.sector) == marked.end())
                    marked.push_back(target.sector);
            for (const Ref<Sector>& sector : marked)
                if (const Ref<UniverseMapItemUI> item = map.GetSectorItem(sector); item && item->PatrolPathCreatorImage)
                    item->PatrolPathCreatorImage->GetObject().SetActive(true);
        });
}
