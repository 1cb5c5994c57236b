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
    schema.Fields(REQUIRED(SectorDisplayIcons), REQUIRED(NameLabel), REQUIRED(Sprite));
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
    if (Length(bounds.GetCentre()) > 0.5f) {
        drawnOffset = -bounds.GetCentre();
        Clear();
        Draw(blueprint);
        bounds = GetDrawnBounds();
    }
    const Vector2 reach = glm::max(glm::abs(bounds.GetMin()), glm::abs(bounds.GetMax()));
    const float zoom = std::min({1.f, drawnRoom.x / reach.x, drawnRoom.y / reach.y});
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

// A name stands under its marker, unless it would cover another marker, a sector's icon or a name placed before it;
// then it goes in the first place round the marker that covers none of them: over it, beside it, or under or over it
// to one side; of the places that cover nothing, the first that stands nearer its own marker than any other, so that
// it reads as its own sector's. Where no place is free it goes where it covers least. A name clears its own marker,
// however large. Names are placed in turn, so where one is left covering or nearer another marker, they are placed
// again with those first, and the better of the two kept.
void UniverseBlueprintDrawer::PlaceNamesClear() {
    struct Obstacle {
        Rect Area;  // screen pixels
        Ref<UniverseBlueprintMapItem> Owner;
    };
    std::vector<Obstacle> markers;
    for (const Ref<UniverseBlueprintMapItem>& item : items) {
        markers.push_back({WidgetRect::Of(*item->Sprite).GetScreenRect(), item});
        for (const Ref<Image>& icon :
             {item->SectorDisplayIcons->PlanetImage, item->SectorDisplayIcons->AsteroidIconImage,
              item->SectorDisplayIcons->GasCloudImage})
            if (icon->GetObject().IsActive()) markers.push_back({WidgetRect::Of(*icon).GetScreenRect(), nullptr});
    }
    // Places the names in the given order; gives the places and the names left covering or nearer another marker.
    using Placing = std::pair<std::vector<Vector3>, std::vector<std::size_t>>;
    const auto place = [&](const std::vector<std::size_t>& order) {
        std::vector<Obstacle> taken = markers;
        Placing placing{std::vector<Vector3>(items.size()), {}};
        for (const std::size_t index : order) {
            const Ref<UniverseBlueprintMapItem>& item = items[index];
            SceneObject& name = item->NameLabel->GetObject();
            placing.first[index] = name.GetLocalPosition();
            if (item->NameLabel->GetText().empty()) continue;
            const Vector2 size = WidgetRect::Of(name).GetSize();
            const float discHalf =
                WidgetRect::Of(*item->Sprite).GetSize().x * item->Sprite->GetObject().GetLocalScale().x / 2;
            const float down = std::max(-DefaultLabelOffset.y, discHalf + size.y / 2 + 2);
            const float across = discHalf + 6 + size.x / 2, aside = size.x / 2 + 4;
            const Vector3 under{DefaultLabelOffset.x, -down, 0};
            Vector3 chosen = under;
            // what it covers, then whether it stands as near another sector's marker as its own
            std::pair<float, bool> least{std::numeric_limits<float>::max(), true};
            for (const Vector3 at :
                 {under, Vector3(0, down, 0), Vector3(across, 0, 0), Vector3(-across, 0, 0), Vector3(aside, -down, 0),
                  Vector3(-aside, -down, 0), Vector3(aside, down, 0), Vector3(-aside, down, 0)}) {
                name.SetLocalPosition(at);
                const Rect area = WidgetRect::Of(name).GetScreenRect();
                float covered = 0;
                for (const Obstacle& obstacle : taken)
                    if (const Rect overlap = obstacle.Area.Intersection(area);
                        obstacle.Owner != item && !overlap.IsEmpty())
                        covered += overlap.width * overlap.height;
                const float own = GapToMarker(area, *item);
                const bool nearerAnother = std::ranges::any_of(items, [&](const Ref<UniverseBlueprintMapItem>& other) {
                    return other != item && GapToMarker(area, *other) <= own;
                });
                const std::pair cost{covered, nearerAnother};
                if (cost < least) std::tie(chosen, least) = std::pair(at, cost);
                if (cost == std::pair(0.f, false)) break;
            }
            name.SetLocalPosition(chosen);
            placing.first[index] = chosen;
            taken.push_back({WidgetRect::Of(name).GetScreenRect(), nullptr});
            if (least != std::pair(0.f, false)) placing.second.push_back(index);
        }
        return placing;
    };
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const Placing first = place(order);
    if (first.second.empty()) return;
    std::vector<std::size_t> again = first.second;
    for (const std::size_t index : order)
        if (std::ranges::find(first.second, index) == first.second.end()) again.push_back(index);
    if (place(again).second.size() < first.second.size()) return;
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->NameLabel->GetObject().SetLocalPosition(first.first[index]);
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
