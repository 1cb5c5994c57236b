#include "UI/Screens/UniverseSetup/UniverseBlueprintMapScreen.h"

#include <limits>
#include <numeric>
#include <set>

#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldGeneration/SectorCreator.h"
#include "Engine/WorldGeneration/WorldBlueprint.h"
#include "Math/Random.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "Utils/Helper.h"

DESCRIBE(UniverseBlueprintSectorIcons) {
    schema.Fields(REQUIRED(PlanetImage), REQUIRED(AsteroidIconImage), REQUIRED(GasCloudImage));
}
DESCRIBE(UniverseBlueprintMapItem) {
    schema.Fields(REQUIRED(SectorDisplayIcons), REQUIRED(NameLabel), REQUIRED(Sprite), REQUIRED(LeaderLine));
}
DESCRIBE(UniverseBlueprintDrawer) {
    schema.Fields(FIELD(ConnectionRotationZFudge), FIELD(DefaultLabelOffset), FIELD(DefaultSceneColor),
                  FIELD(DefaultSceneConnectionColor), FIELD(GutterSize), FIELD(ItemHolder), FIELD(ItemPrefab),
                  REQUIRED(MapScrollView), REQUIRED(SceneConnectionPrefab), FIELD(SceneConnectionWidthScale),
                  FIELD(ScenePositionScaleFactor), FIELD(SectorSpacing), FIELD(UseSecurityColors));
}
DESCRIBE(UniverseBlueprintMapScreen) {
    schema.Fields(REQUIRED(UniverseBlueprintDrawer), REQUIRED(RegenerateButton), REQUIRED(SetSeedValueButton))
        .Actions(ACTION(RegenerateButtonClick), ACTION(SetSeedValueButtonClick));
}

namespace {

constexpr float SmallNameScale = 0.8f;  // of a name that has no room at its full size

Colour SecurityColour(float security) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetSecurityColor(security) : Colour::White;
}

}  // namespace

// Icons and markers

void UniverseBlueprintSectorIcons::Refresh() {
    const bool asteroids = sectorBlueprint && sectorBlueprint->HasAsteroids() && sectorBlueprint->asteroidType;
    AsteroidIconImage->GetObject().SetActive(asteroids);
    if (asteroids) AsteroidIconImage->SetSprite(sectorBlueprint->asteroidType->UniverseMapSectorTypeSprite);
    GasCloudImage->GetObject().SetActive(!asteroids && sectorBlueprint && sectorBlueprint->HasGasClouds());
    PlanetImage->GetObject().SetActive(sectorBlueprint && sectorBlueprint->HasPlanets());
}

Vector3 UniverseBlueprintMapItem::CalcLocalPosition() const { return universeDrawer->GetSectorLocalPosition(*Sector); }

void UniverseBlueprintMapItem::Reposition() {
    if (!Sector) return;
    GetObject().SetLocalPosition(CalcLocalPosition());
    NameLabel->GetObject().SetLocalPosition(universeDrawer->DefaultLabelOffset);
}

void UniverseBlueprintMapItem::Refresh() {
    Reposition();
    NameLabel->SetText(Sector ? Sector->Name : "");
    SectorDisplayIcons->sectorBlueprint = Sector;
    SectorDisplayIcons->Refresh();
    const float scale = Sector ? Clamp(Sector->GateDistanceMultiplier, 0.25f, 2.0f) : 1;
    Sprite->GetObject().SetLocalScale({scale, scale, scale});
}

// The drawer

std::string UniverseBlueprintDrawer::GetSectorObjectName(const SectorBlueprint& sector) {
    return "Sector_" + (Strings::IsBlank(sector.Name) ? std::string("Unnamed") : sector.Name);
}

Vector3 UniverseBlueprintDrawer::GetSectorMapPosition(const SectorBlueprint& sector) const {
    const float fudge =
        createBlueprintSectorsSeederSettings ? createBlueprintSectorsSeederSettings->SectorMapPositionScaleFudge : 1;
    return sector.Position * fudge;
}

Vector3 UniverseBlueprintDrawer::GetLocalPosition(Vector3 mapPosition) const {
    return {(mapPosition.x - worldCenterMapPosition.x) * drawnScale,
            (mapPosition.z - worldCenterMapPosition.z) * drawnScale, 0};
}

Vector3 UniverseBlueprintDrawer::GetSectorLocalPosition(const SectorBlueprint& sector) const {
    const auto drawn = drawnLocalPositions.find(&sector);
    return drawn != drawnLocalPositions.end() ? drawn->second : GetLocalPosition(GetSectorMapPosition(sector));
}

// Sectors that the plan puts almost on each other are drawn apart, as the universe map draws them in the game, so that
// their markers and names stay readable; and all of them moved by the offset that centres the drawing.
void UniverseBlueprintDrawer::PlaceSectorsApart(const WorldBlueprint& blueprint) {
    drawnLocalPositions.clear();
    std::vector<Vector2> points;
    for (const auto& sector : blueprint.SectorNodes) {
        const Vector3 local = GetLocalPosition(GetSectorMapPosition(*sector));
        points.emplace_back(local.x, local.y);
    }
    points = UniverseMapScreen::SpreadApart(std::move(points), SectorSpacing);
    for (std::size_t i = 0; i < points.size(); ++i)
        drawnLocalPositions[blueprint.SectorNodes[i].get()] = {points[i] + drawnOffset, 0};
}

void UniverseBlueprintDrawer::CenterOnMapPosition(Vector3 mapPosition) {
    if (ItemHolder) ItemHolder->GetObject().SetLocalPosition(-GetLocalPosition(mapPosition));
}

Colour UniverseBlueprintDrawer::GetConnectionColor(float security) const { return SecurityColour(security); }

void UniverseBlueprintDrawer::Clear() {
    items.clear();
    drawnLocalPositions.clear();
    if (!ItemHolder) return;
    for (const Ref<SceneObject>& child : std::vector(ItemHolder->GetObject().GetChildren())) DestroyImmediate(*child);
}

void UniverseBlueprintDrawer::PopulateSceneItems(const std::shared_ptr<WorldBlueprint>& blueprint) {
    Clear();
    drawnBlueprint = blueprint;
    drawnScale = ScenePositionScaleFactor;
    drawnOffset = {};
    smallNamesRead = true;
    if (!ItemHolder || !blueprint) return;
    ItemHolder->GetObject().SetLocalScale({1, 1, 1});
    UpdateWorldCenter(*blueprint);
    Draw(*blueprint);
    FitToRoom(*blueprint);
}

void UniverseBlueprintDrawer::Draw(const WorldBlueprint& blueprint) {
    PlaceSectorsApart(blueprint);
    CreateSectorConnections(blueprint);
    CreateSectorItems(blueprint);
    PlaceNamesClear();
    UpdateItemHolderSize();
}

// Half the size of the window that the map is seen through, less a margin, in the map's own units; zero before the
// window has been laid out.
Vector2 UniverseBlueprintDrawer::GetRoom() const {
    const Ref<SceneObject> window = ItemHolder->GetObject().GetParent();
    if (!window || !window->GetComponent<WidgetRect>()) return {};
    constexpr float Margin = 8;
    return glm::max(WidgetRect::Of(*window).GetSize() / 2.f - Margin, 0.f);
}

// The area that markers, icons and names take as drawn, in the map's own units about its centre.
Rect UniverseBlueprintDrawer::GetDrawnBounds() const {
    const Affine2 fromScreen = ItemHolder->GetLocalToScreen().GetInverse();
    Vector2 low(MaxFloat), high(-MaxFloat);
    const auto include = [&](const Component& widget) {
        if (!widget.GetObject().IsActive()) return;
        const Rect area = fromScreen.GetBounds(WidgetRect::Of(widget).GetScreenRect());
        low = glm::min(low, area.GetMin());
        high = glm::max(high, area.GetMax());
    };
    for (const Ref<UniverseBlueprintMapItem>& item : items) {
        include(*item->Sprite);
        include(*item->NameLabel);
        for (const Ref<Image>& icon :
             {item->SectorDisplayIcons->PlanetImage, item->SectorDisplayIcons->AsteroidIconImage,
              item->SectorDisplayIcons->GasCloudImage})
            include(*icon);
    }
    return items.empty() ? Rect{} : Rect::FromCorners(low, high);
}

// How far the sectors' places on the map reach from its centre, at one preview unit per map unit.
Vector2 UniverseBlueprintDrawer::GetMapReach(const WorldBlueprint& blueprint) const {
    Vector2 reach;
    for (const auto& sector : blueprint.SectorNodes) {
        const Vector3 offset = GetSectorMapPosition(*sector) - worldCenterMapPosition;
        reach = glm::max(reach, Vector2(std::abs(offset.x), std::abs(offset.z)));
    }
    return reach;
}

// A universe that does not fit the window at the layout's scale is drawn again with its sectors closer together, so
// that it shows whole without scrolling. Markers, icons and names keep their size, so the scale is worked out from
// what reaches past the sectors' places as drawn, and tried again where spreading close sectors apart or a name's new
// place takes more room than before. The scale goes no lower than a share of the layout's; what still does not fit
// then is shown smaller as a whole. Last, the drawing is moved so that it stands in the middle of the window.
void UniverseBlueprintDrawer::FitToRoom(const WorldBlueprint& blueprint) {
    constexpr float ClosestShare = 0.6f;
    drawnRoom = GetRoom();
    if (drawnRoom.x <= 0 || drawnRoom.y <= 0 || items.empty()) return;
    const Vector2 span = GetMapReach(blueprint);
    const float closest = ScenePositionScaleFactor * ClosestShare;
    for (int attempt = 0; attempt < 6 && drawnScale > closest; ++attempt) {
        const Rect bounds = GetDrawnBounds();
        const Vector2 reach = glm::max(glm::abs(bounds.GetMin()), glm::abs(bounds.GetMax()));
        if (reach.x <= drawnRoom.x && reach.y <= drawnRoom.y) break;
        float scale = drawnScale;
        for (const int axis : {0, 1})
            if (reach[axis] > drawnRoom[axis] && span[axis] > 0) {
                const float beyond = reach[axis] - span[axis] * drawnScale;  // what the sizes of things add
                scale = std::min(scale, (drawnRoom[axis] - beyond) / span[axis]);
            }
        drawnScale = std::max(std::min(scale, drawnScale * 0.97f), closest);
        Clear();
        Draw(blueprint);
    }
    Rect bounds = GetDrawnBounds();
    const auto zoomToFit = [&] {
        const Vector2 reach = glm::max(glm::abs(bounds.GetMin()), glm::abs(bounds.GetMax()));
        return std::min({1.f, drawnRoom.x / reach.x, drawnRoom.y / reach.y});
    };
    // where the whole is shown smaller, a name made smaller too may no longer read well
    constexpr float ReadablePlate = 12;  // pixels, the height of a name's plate
    const Label& name = *items.front()->NameLabel;
    const float plate = WidgetRect::Of(name).GetScreenRect().height / name.GetObject().GetLocalScale().y;
    if (smallNamesRead && plate * SmallNameScale * zoomToFit() < ReadablePlate) {
        smallNamesRead = false;
        Clear();
        Draw(blueprint);
        bounds = GetDrawnBounds();
    }
    if (Length(bounds.GetCentre()) > 0.5f) {
        drawnOffset = -bounds.GetCentre();
        Clear();
        Draw(blueprint);
        bounds = GetDrawnBounds();
    }
    const float zoom = zoomToFit();
    ItemHolder->GetObject().SetLocalScale({zoom, zoom, 1});
    // nothing left to scroll
    const Vector2 window = WidgetRect::Of(*ItemHolder->GetObject().GetParent()).GetSize();
    ItemHolder->SetSize(glm::min(ItemHolder->GetSize(), window / zoom));
}

void UniverseBlueprintDrawer::OnLateUpdate() {
    // a window that changes size is fitted again
    if (drawnBlueprint && ItemHolder && Length(GetRoom() - drawnRoom) > 1) PopulateSceneItems(drawnBlueprint);
}

void UniverseBlueprintDrawer::UpdateWorldCenter(const WorldBlueprint& blueprint) {
    if (blueprint.SectorNodes.empty()) {
        worldCenterMapPosition = {};
        return;
    }
    Vector3 low = GetSectorMapPosition(*blueprint.SectorNodes.front()), high = low;
    for (const auto& sector : blueprint.SectorNodes) {
        const Vector3 position = GetSectorMapPosition(*sector);
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    worldCenterMapPosition = {low.x + (high.x - low.x) * 0.5f, 0, low.z + (high.z - low.z) * 0.5f};
}

void UniverseBlueprintDrawer::CreateSectorConnections(const WorldBlueprint& blueprint) {
    const auto& sectors = blueprint.SectorNodes;
    std::set<uint64_t> drawn;
    for (int i = 0; i < std::ssize(sectors); ++i) {
        const SectorBlueprint& from = *sectors[i];
        for (const auto& connection : from.Connections) {
            const auto target = std::ranges::find_if(
                sectors, [&](const auto& sector) { return sector.get() == connection->TargetSector; });
            if (target == sectors.end()) continue;
            const int j = static_cast<int>(target - sectors.begin());
            if (!drawn.insert(Helper::PairId(i, j)).second) continue;

            const SectorBlueprint& to = **target;
            const Vector3 p1 = GetSectorLocalPosition(from), p2 = GetSectorLocalPosition(to);
            SceneObject& line = *Instantiate(*SceneConnectionPrefab, ItemHolder->GetObject());
            line.SetLocalPosition(p1);
            const float angle = glm::degrees(std::atan2(p2.y - p1.y, p2.x - p1.x));
            line.SetLocalEulerAngles({0, 0, ConnectionRotationZFudge + angle});
            line.SetLocalScale({1, 1, 1});
            line.SetName(Format("{0} to {1}", GetSectorObjectName(from), GetSectorObjectName(to)));
            if (const Ref<Image> graphic = line.GetComponentInChildren<Image>()) {
                const Vector3 local = graphic->GetObject().GetLocalPosition();
                graphic->GetObject().SetLocalPosition({local.x, local.y, 0});
                graphic->SetColour(UseSecurityColors
                                       ? GetConnectionColor(std::min(from.SecurityLevel, to.SecurityLevel))
                                       : DefaultSceneConnectionColor);
                if (const Ref<WidgetRect> rect = graphic->GetComponent<WidgetRect>())
                    rect->SetSize({static_cast<float>(RoundToInt(Distance(p1, p2))),
                                   static_cast<float>(RoundToInt(SceneConnectionWidthScale))});
            }
        }
    }
}

void UniverseBlueprintDrawer::CreateSectorItems(const WorldBlueprint& blueprint) {
    if (!ItemPrefab) return Log::Error("Cannot create scene items. ItemPrefab not assigned");
    for (const auto& sector : blueprint.SectorNodes) {
        const Ref<UniverseBlueprintMapItem> item = CreateItem(sector);
        item->GetObject().SetName(GetSectorObjectName(*sector));
        item->GetObject().SetLocalScale({1, 1, 1});
        item->Refresh();
        item->Sprite->SetColour(UseSecurityColors ? SecurityColour(sector->SecurityLevel) : DefaultSceneColor);
        items.push_back(item);
    }
}

// From a marker's rim to the nearest edge of a name, in screen pixels.
static float GapToMarker(const Rect& name, const UniverseBlueprintMapItem& item) {
    const Rect marker = WidgetRect::Of(*item.Sprite).GetScreenRect();
    const Vector2 centre = marker.GetCentre();
    return Length(centre - glm::clamp(centre, name.GetMin(), name.GetMax())) - marker.width / 2;
}

// How much of the segment from a to b runs inside the area, in pixels.
static float LengthInside(Vector2 a, Vector2 b, const Rect& area) {
    float low = 0, high = 1;
    const Vector2 along = b - a;
    for (const int axis : {0, 1}) {
        const float from = area.GetMin()[axis], to = area.GetMax()[axis];
        if (std::abs(along[axis]) < 1e-6f) {
            if (a[axis] <= from || a[axis] >= to) return 0;
            continue;
        }
        float t1 = (from - a[axis]) / along[axis], t2 = (to - a[axis]) / along[axis];
        if (t1 > t2) std::swap(t1, t2);
        low = std::max(low, t1);
        high = std::min(high, t2);
    }
    return high > low ? (high - low) * Length(along) : 0;
}

// Whether the segment from a to b passes through a marker's disc.
static bool CrossesMarker(Vector2 a, Vector2 b, const UniverseBlueprintMapItem& item) {
    const Rect marker = WidgetRect::Of(*item.Sprite).GetScreenRect();
    const Vector2 centre = marker.GetCentre(), along = b - a;
    const float t = Clamp(glm::dot(centre - a, along) / std::max(glm::dot(along, along), 1e-6f), 0.f, 1.f);
    return Length(a + along * t - centre) < marker.width / 2 + 1;
}

// A name reads as its own sector's where it stands beside its own marker, on no other, with every other marker
// clearly further off than its own (by half the name's height). It stands under its marker where it can; else in the
// first place round it that covers no marker, icon, name or leader placed before it and reads as its own: over it,
// beside it, or under or over it to one side. In a knot where no such place is left, it stands off a little further,
// in the first of sixteen directions and three distances where it covers nothing and the next marker is still a
// quarter of its height further than its own, tied to its marker by a short leader line that crosses no other marker
// or name. Then come the same places with the name a little smaller, and last the places off where it is merely
// nearer its own marker than any other; where a smaller name would be too small to read well, those come before it.
// Where even that finds nothing, it goes where it covers least. Names are placed in turn, so where one is left
// without a place, they are placed again with those first, and the best pass kept.
void UniverseBlueprintDrawer::PlaceNamesClear() {
    struct Obstacle {
        Rect Area;  // screen pixels
        Ref<UniverseBlueprintMapItem> Owner;
    };
    struct Leader {
        Vector3 Start;  // on the marker's rim, in the marker's own units
        float Angle = 0, Length = 0;
    };
    struct Place {
        Vector3 At;
        std::optional<Leader> Tie;
        float Scale = 1;   // of the name
        float Margin = 0;  // how much further off than its own every other marker must be, in names' heights
    };
    std::vector<Obstacle> markers;
    for (const Ref<UniverseBlueprintMapItem>& item : items) {
        item->LeaderLine->GetObject().SetActive(false);
        markers.push_back({WidgetRect::Of(*item->Sprite).GetScreenRect(), item});
        for (const Ref<Image>& icon :
             {item->SectorDisplayIcons->PlanetImage, item->SectorDisplayIcons->AsteroidIconImage,
              item->SectorDisplayIcons->GasCloudImage})
            if (icon->GetObject().IsActive()) markers.push_back({WidgetRect::Of(*icon).GetScreenRect(), nullptr});
    }
    // the directions a name may stand off in, nearest the usual places first
    std::vector<float> directions;
    for (const float degrees : {-90.f, 90.f, 0.f, 180.f, -45.f, -135.f, 45.f, 135.f, -67.5f, -112.5f, 67.5f, 112.5f,
                                -22.5f, -157.5f, 22.5f, 157.5f})
        directions.push_back(glm::radians(degrees));

    // Places the names in the given order; gives their places and the names left without one that reads as theirs.
    using Placing = std::pair<std::vector<Place>, std::vector<std::size_t>>;
    const auto place = [&](const std::vector<std::size_t>& order) {
        std::vector<Obstacle> taken = markers;
        std::vector<std::pair<Vector2, Vector2>> leaders;  // screen pixels
        Placing placing{std::vector<Place>(items.size()), {}};
        for (const std::size_t index : order) {
            const Ref<UniverseBlueprintMapItem>& item = items[index];
            SceneObject& name = item->NameLabel->GetObject();
            placing.first[index].At = name.GetLocalPosition();
            if (item->NameLabel->GetText().empty()) continue;
            const WidgetRect& frame = WidgetRect::Of(*item);
            const float discHalf =
                WidgetRect::Of(*item->Sprite).GetSize().x * item->Sprite->GetObject().GetLocalScale().x / 2;
            // beside the marker, or standing off with a leader where the next marker is still a quarter of the name's
            // height further than its own, or at least further
            const auto around = [&](float scale) {
                const Vector2 size = WidgetRect::Of(name).GetSize() * scale;
                const float down = std::max(-DefaultLabelOffset.y, discHalf + size.y / 2 + 2);
                const float across = discHalf + 6 + size.x / 2, aside = size.x / 2 + 4;
                std::vector<Place> near, off;
                for (const Vector3 at : {Vector3(DefaultLabelOffset.x, -down, 0), Vector3(0, down, 0),
                                         Vector3(across, 0, 0), Vector3(-across, 0, 0), Vector3(aside, -down, 0),
                                         Vector3(-aside, -down, 0), Vector3(aside, down, 0), Vector3(-aside, down, 0)})
                    near.push_back({at, std::nullopt, scale, 0.5f});
                for (const float length : {0.75f * size.y, 1.5f * size.y, 2.5f * size.y})
                    for (const float angle : directions) {
                        const Vector2 way(std::cos(angle), std::sin(angle));
                        const Vector2 end = way * (discHalf + length);  // where the line meets the name's edge
                        const float toEdge =
                            std::min(std::abs(way.x) > 1e-4f ? size.x / 2 / std::abs(way.x) : MaxFloat,
                                     std::abs(way.y) > 1e-4f ? size.y / 2 / std::abs(way.y) : MaxFloat);
                        off.push_back({{end + way * toEdge, 0},
                                       Leader{{way * discHalf, 0}, glm::degrees(angle), length},
                                       scale,
                                       0.25f});
                    }
                std::vector<Place> barely = off;
                for (Place& place : barely) place.Margin = 0;
                return std::tuple{near, off, barely};
            };
            // At its full size first, then smaller; where a smaller name would still read well, it is taken before a
            // name that stands off where the next marker is barely further.
            const auto [near, off, barely] = around(1);
            const auto [smallNear, smallOff, smallBarely] = around(SmallNameScale);
            std::vector<Place> places;
            const std::vector tiers = smallNamesRead
                                          ? std::vector{&near, &off, &smallNear, &smallOff, &barely, &smallBarely}
                                          : std::vector{&near, &off, &barely, &smallNear, &smallOff, &smallBarely};
            for (const std::vector<Place>* tier : tiers) places.insert(places.end(), tier->begin(), tier->end());

            // what it covers, then whether it fails to read as its own
            std::pair<float, bool> least{std::numeric_limits<float>::max(), true};
            Place chosen = places.front();
            for (const Place& candidate : places) {
                name.SetLocalPosition(candidate.At);
                name.SetLocalScale({candidate.Scale, candidate.Scale, 1});
                const Rect area = WidgetRect::Of(name).GetScreenRect();
                float covered = 0;
                for (const Obstacle& obstacle : taken)
                    if (const Rect overlap = obstacle.Area.Intersection(area);
                        obstacle.Owner != item && !overlap.IsEmpty())
                        covered += overlap.width * overlap.height;
                for (const auto& [from, to] : leaders) covered += LengthInside(from, to, area) * area.height;
                const float own = GapToMarker(area, *item);
                bool astray = std::ranges::any_of(items, [&](const Ref<UniverseBlueprintMapItem>& other) {
                    return other != item && GapToMarker(area, *other) < own + candidate.Margin * area.height;
                });
                if (candidate.Tie) {
                    const Leader& tie = *candidate.Tie;
                    const Vector2 way(std::cos(glm::radians(tie.Angle)), std::sin(glm::radians(tie.Angle)));
                    const Vector2 from = frame.LocalToScreen(Vector2(tie.Start));
                    const Vector2 to = frame.LocalToScreen(Vector2(tie.Start) + way * tie.Length);
                    for (const Obstacle& obstacle : taken)
                        if (obstacle.Owner != item) covered += LengthInside(from, to, obstacle.Area) * area.height;
                    astray = astray || std::ranges::any_of(items, [&](const Ref<UniverseBlueprintMapItem>& other) {
                                 return other != item && CrossesMarker(from, to, *other);
                             });
                }
                const std::pair cost{covered, astray};
                if (cost < least) std::tie(chosen, least) = std::pair(candidate, cost);
                if (cost == std::pair(0.f, false)) break;
            }
            name.SetLocalPosition(chosen.At);
            name.SetLocalScale({chosen.Scale, chosen.Scale, 1});
            placing.first[index] = chosen;
            taken.push_back({WidgetRect::Of(name).GetScreenRect(), nullptr});
            if (chosen.Tie) {
                const Vector2 way(std::cos(glm::radians(chosen.Tie->Angle)), std::sin(glm::radians(chosen.Tie->Angle)));
                leaders.emplace_back(frame.LocalToScreen(Vector2(chosen.Tie->Start)),
                                     frame.LocalToScreen(Vector2(chosen.Tie->Start) + way * chosen.Tie->Length));
            }
            if (least != std::pair(0.f, false)) placing.second.push_back(index);
        }
        return placing;
    };
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    Placing best = place(order), last = best;
    for (int pass = 0; pass < 4 && !last.second.empty() && !best.second.empty(); ++pass) {
        std::vector<std::size_t> again = last.second;
        for (const std::size_t index : order)
            if (std::ranges::find(last.second, index) == last.second.end()) again.push_back(index);
        order = std::move(again);
        last = place(order);
        if (last.second.size() < best.second.size()) best = last;
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Place& chosen = best.first[index];
        items[index]->NameLabel->GetObject().SetLocalPosition(chosen.At);
        items[index]->NameLabel->GetObject().SetLocalScale({chosen.Scale, chosen.Scale, 1});
        Image& line = *items[index]->LeaderLine;
        line.GetObject().SetActive(chosen.Tie.has_value());
        if (!chosen.Tie) continue;
        WidgetRect& rect = WidgetRect::Of(line);
        line.GetObject().SetLocalPosition(chosen.Tie->Start);
        rect.SetAngle(chosen.Tie->Angle);
        rect.SetWidth(chosen.Tie->Length);
    }
}

Ref<UniverseBlueprintMapItem> UniverseBlueprintDrawer::CreateItem(const std::shared_ptr<SectorBlueprint>& sector) {
    const Ref<UniverseBlueprintMapItem> item = Instantiate(*ItemPrefab, ItemHolder->GetObject());
    item->universeDrawer = *this;
    item->Sector = sector;
    item->Refresh();
    return item;
}

void UniverseBlueprintDrawer::UpdateItemHolderSize() {
    float extentX = 0, extentY = 0;
    for (const Ref<UniverseBlueprintMapItem>& item : items) {
        const Vector3 local = item->GetObject().GetLocalPosition();
        extentX = std::max(extentX, std::abs(local.x));
        extentY = std::max(extentY, std::abs(local.y));
    }
    ItemHolder->SetSize({2 * extentX + 2 * GutterSize, 2 * extentY + 2 * GutterSize});
}

// The screen

void UniverseBlueprintMapScreen::awake() {
    RegenerateButton->Clicked.Subscribe(*this, &Self::RegenerateButtonClick);
    SetSeedValueButton->Clicked.Subscribe(*this, &Self::SetSeedValueButtonClick);
}

void UniverseBlueprintMapScreen::refresh() {
    UniverseBlueprintDrawer->createBlueprintSectorsSeederSettings = createBlueprintSectorsSeederSettings;
    UniverseBlueprintDrawer->PopulateSceneItems(worldBlueprint);
    UpdateSeedButtonText();
}

void UniverseBlueprintMapScreen::RegenerateButtonClick() {
    if (worldGeneratorSettings) worldGeneratorSettings->SeedValue = Random::Range(1, 1'000'000);
    if (const Ref<ScrollView> view = UniverseBlueprintDrawer->MapScrollView) {
        view->StopMovement();
        view->SetHorizontalNormalizedPosition(0.5f);  // a map starts at its middle
        view->SetVerticalNormalizedPosition(0.5f);
    }
    TryRegenerate();
}

void UniverseBlueprintMapScreen::TryRegenerate() {
    if (!RegenerateCallback) return UpdateSeedButtonText();
    worldBlueprint = RegenerateCallback();
    refresh();
}

void UniverseBlueprintMapScreen::SetSeedValueButtonClick() {
    const Ref<UniverseBlueprintMapScreen> self = *this;
    ScreenNavigatorExtensions::ShowEnterNumberScreen(
        worldGeneratorSettings ? std::optional(worldGeneratorSettings->SeedValue) : std::nullopt,
        [self](EnterNumberScreen& sender, bool confirmed, std::optional<int> value) {
            if (self) self->EnterSeedValueConfirmed(sender, confirmed, value);
        },
        "Enter seed value");
}

void UniverseBlueprintMapScreen::EnterSeedValueConfirmed(EnterNumberScreen&, bool confirmed,
                                                         std::optional<int> newValue) {
    if (!confirmed || !newValue || !worldGeneratorSettings) return;
    worldGeneratorSettings->SeedValue = *newValue;
    UpdateSeedButtonText();
    TryRegenerate();
}

void UniverseBlueprintMapScreen::UpdateSeedButtonText() {
    const Ref<Label> label = SetSeedValueButton->GetComponentInChildren<Label>();
    if (label && worldGeneratorSettings) label->SetText(Format("Seed: {0}", worldGeneratorSettings->SeedValue));
}
