/*
 * Draws a world blueprint as sector markers joined by lines and lets the user reroll or type in
 * its seed. The screen hands its settings and blueprint to the drawer in refresh, and the drawer
 * throws away the old objects and builds everything anew. It fixes the map centre first, because
 * positions are measured from it, and sizes the holder last, from the markers as placed. A new
 * seed is written to worldGeneratorSettings, after which RegenerateCallback supplies the next
 * blueprint.
 */
#include "UI/Screens/UniverseSetup/UniverseBlueprintMapScreen.h"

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
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"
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
                  FIELD(ScenePositionScaleFactor), FIELD(UseSecurityColors));
}
DESCRIBE(UniverseBlueprintMapScreen) {
    schema.Fields(REQUIRED(UniverseBlueprintDrawer), REQUIRED(RegenerateButton), REQUIRED(SetSeedValueButton))
        .Actions(ACTION(RegenerateButtonClick), ACTION(SetSeedValueButtonClick));
}

namespace {

Colour SecurityColour(float security) {
    // White stands in when there is no engine instance, so a blueprint can be drawn without one.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetSecurityColor(security) : Colour::White;
}

}  // namespace

// Icons and markers

void UniverseBlueprintSectorIcons::Refresh() {
    // The type is required as well, because the sprite comes from it. Asteroids without a type
    // count as none here.
    const bool asteroids = sectorBlueprint && sectorBlueprint->HasAsteroids() && sectorBlueprint->asteroidType;
    AsteroidIconImage->GetObject().SetActive(asteroids);
    if (asteroids) AsteroidIconImage->SetSprite(sectorBlueprint->asteroidType->UniverseMapSectorTypeSprite);
    // Gas clouds give way to the asteroid icon: a sector with both shows asteroids. The planet
    // image below is independent of the two.
    GasCloudImage->GetObject().SetActive(!asteroids && sectorBlueprint && sectorBlueprint->HasGasClouds());
    PlanetImage->GetObject().SetActive(sectorBlueprint && sectorBlueprint->HasPlanets());
}

// Dereferences Sector, so the caller has to check it first, as Reposition does.
Vector3 UniverseBlueprintMapItem::CalcLocalPosition() const { return universeDrawer->GetSectorLocalPosition(*Sector); }

void UniverseBlueprintMapItem::Reposition() {
    if (!Sector) return;
    GetObject().SetLocalPosition(CalcLocalPosition());
    NameLabel->GetObject().SetLocalPosition(universeDrawer->DefaultLabelOffset);
}

// Works without a sector too: the marker stays where it is, with no name, no icons and a scale of
// 1.
void UniverseBlueprintMapItem::Refresh() {
    Reposition();
    NameLabel->SetText(Sector ? Sector->Name : "");
    // The icons read this in their own Refresh, so it is set before that call.
    SectorDisplayIcons->sectorBlueprint = Sector;
    SectorDisplayIcons->Refresh();
    // Keeps extreme multipliers from making a marker vanish or swamp the map: 0.1 becomes 0.25 and
    // 3 becomes 2.
    const float scale = Sector ? Clamp(Sector->GateDistanceMultiplier, 0.25f, 2.0f) : 1;
    Sprite->GetObject().SetLocalScale({scale, scale, scale});
}

// The drawer

std::string UniverseBlueprintDrawer::GetSectorObjectName(const SectorBlueprint& sector) {
    return "Sector_" + (Strings::IsBlank(sector.Name) ? std::string("Unnamed") : sector.Name);
}

// Both the map centre and the marker positions go through here, so they stay in the same scale. A
// fudge of 0.5 turns an x of 200 into 100; without settings positions are unchanged.
Vector3 UniverseBlueprintDrawer::GetSectorMapPosition(const SectorBlueprint& sector) const {
    const float fudge =
        createBlueprintSectorsSeederSettings ? createBlueprintSectorsSeederSettings->SectorMapPositionScaleFudge : 1;
    return sector.Position * fudge;
}

// The map's x and z become the holder's x and y. With a centre of (100, 0, 50) and a scale factor
// of 2, the position (130, 0, 40) lands at (60, -20, 0).
Vector3 UniverseBlueprintDrawer::GetLocalPosition(Vector3 mapPosition) const {
    return {(mapPosition.x - worldCenterMapPosition.x) * ScenePositionScaleFactor,
            (mapPosition.z - worldCenterMapPosition.z) * ScenePositionScaleFactor, 0};
}

Vector3 UniverseBlueprintDrawer::GetSectorLocalPosition(const SectorBlueprint& sector) const {
    return GetLocalPosition(GetSectorMapPosition(sector));
}

// Shifts the holder by the opposite of the point's place on it, which brings the point to the
// origin of the holder's parent.
void UniverseBlueprintDrawer::CenterOnMapPosition(Vector3 mapPosition) {
    if (ItemHolder) ItemHolder->GetObject().SetLocalPosition(-GetLocalPosition(mapPosition));
}

Colour UniverseBlueprintDrawer::GetConnectionColor(float security) const { return SecurityColour(security); }

void UniverseBlueprintDrawer::Clear() {
    items.clear();
    if (!ItemHolder) return;
    // Walks a copy of the child list, because destroying a child at once changes the holder's own
    // list.
    for (const Ref<SceneObject>& child : std::vector(ItemHolder->GetObject().GetChildren())) DestroyImmediate(*child);
}

void UniverseBlueprintDrawer::PopulateSceneItems(const std::shared_ptr<WorldBlueprint>& blueprint) {
    // Comes before the null test, so that passing no blueprint empties the map.
    Clear();
    if (!ItemHolder || !blueprint) return;
    UpdateWorldCenter(*blueprint);
    CreateSectorConnections(*blueprint);  // under the markers
    CreateSectorItems(*blueprint);
    UpdateItemHolderSize();
}

// Takes the middle of the bounding box, not the average: sectors at x 0, 10 and 100 give 50.
// Height is dropped.
void UniverseBlueprintDrawer::UpdateWorldCenter(const WorldBlueprint& blueprint) {
    // The code below starts from the first sector, so an empty blueprint has to leave here.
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
    // Keys of the index pairs that already have a line. Inserting a key a second time reports
    // false, and that connection is skipped.
    std::set<uint64_t> drawn;
    for (int i = 0; i < std::ssize(sectors); ++i) {
        const SectorBlueprint& from = *sectors[i];
        for (const auto& connection : from.Connections) {
            const auto target = std::ranges::find_if(
                sectors, [&](const auto& sector) { return sector.get() == connection->TargetSector; });
            // A target outside this blueprint's sectors has no marker to lead to. Sectors are
            // matched by identity, not by name.
            if (target == sectors.end()) continue;
            const int j = static_cast<int>(target - sectors.begin());
            if (!drawn.insert(Helper::PairId(i, j)).second) continue;

            const SectorBlueprint& to = **target;
            const Vector3 p1 = GetSectorLocalPosition(from), p2 = GetSectorLocalPosition(to);
            SceneObject& line = *Instantiate(*SceneConnectionPrefab, ItemHolder->GetObject());
            line.SetLocalPosition(p1);
            // The line starts at the first sector and is turned towards the second. From (0, 0) to
            // (30, 40) the angle is about 53 degrees, to which the fudge is added, and the length
            // set below is 50.
            const float angle = glm::degrees(std::atan2(p2.y - p1.y, p2.x - p1.x));
            line.SetLocalEulerAngles({0, 0, ConnectionRotationZFudge + angle});
            line.SetLocalScale({1, 1, 1});
            line.SetName(Format("{0} to {1}", GetSectorObjectName(from), GetSectorObjectName(to)));
            if (const Ref<Image> graphic = line.GetComponentInChildren<Image>()) {
                const Vector3 local = graphic->GetObject().GetLocalPosition();
                // Flattens the graphic's depth but keeps the x and y offset given in the prefab.
                graphic->GetObject().SetLocalPosition({local.x, local.y, 0});
                // The less secure end decides: 0.8 and 0.3 are coloured as 0.3, whichever sector
                // the line starts from.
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
    // The lines are already drawn by now and stay without markers.
    if (!ItemPrefab) return Log::Error("Cannot create scene items. ItemPrefab not assigned");
    for (const auto& sector : blueprint.SectorNodes) {
        const Ref<UniverseBlueprintMapItem> item = CreateItem(sector);
        item->GetObject().SetName(GetSectorObjectName(*sector));
        item->GetObject().SetLocalScale({1, 1, 1});
        item->Refresh();
        // Refresh sets the sprite's scale but not its colour, so this holds through later
        // refreshes of the item.
        item->Sprite->SetColour(UseSecurityColors ? SecurityColour(sector->SecurityLevel) : DefaultSceneColor);
        items.push_back(item);
    }
}

Ref<UniverseBlueprintMapItem> UniverseBlueprintDrawer::CreateItem(const std::shared_ptr<SectorBlueprint>& sector) {
    const Ref<UniverseBlueprintMapItem> item = Instantiate(*ItemPrefab, ItemHolder->GetObject());
    // The drawer and the sector must be set before Refresh, which asks the drawer for the marker's
    // position.
    item->universeDrawer = *this;
    item->Sector = sector;
    item->Refresh();
    return item;
}

// Reads the positions of the placed markers, so it must follow CreateSectorItems. The size is
// symmetric about the origin: markers from x -300 to 120 with a gutter of 20 need 2 * 300 + 2 * 20
// = 640. Without markers only the gutters remain.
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
    // Handed over before drawing, since the drawer takes the position fudge from these settings.
    UniverseBlueprintDrawer->createBlueprintSectorsSeederSettings = createBlueprintSectorsSeederSettings;
    UniverseBlueprintDrawer->PopulateSceneItems(worldBlueprint);
    UpdateSeedButtonText();
}

void UniverseBlueprintMapScreen::RegenerateButtonClick() {
    // Without settings there is no seed to change, but the callback below is still asked for a new
    // blueprint.
    if (worldGeneratorSettings) worldGeneratorSettings->SeedValue = Random::Range(1, 1'000'000);
    // A reroll starts from the reset scroll position, whereas entering a seed by hand leaves the
    // view where it was.
    if (const Ref<ScrollView> view = UniverseBlueprintDrawer->MapScrollView) {
        view->StopMovement();
        ScrollRectExtensions::ResetScrollPosition(*view);
    }
    TryRegenerate();
}

void UniverseBlueprintMapScreen::TryRegenerate() {
    // With no callback the map stays as it is, but a changed seed still shows on the button.
    if (!RegenerateCallback) return UpdateSeedButtonText();
    worldBlueprint = RegenerateCallback();
    // If the callback returned no blueprint, this clears the map.
    refresh();
}

void UniverseBlueprintMapScreen::SetSeedValueButtonClick() {
    // The number screen may answer after this screen is gone, so the callback holds a ref and
    // tests it instead of using this.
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
    // Cancelling or leaving the number empty keeps the old seed. The settings are tested too,
    // because the number screen opens even without them.
    if (!confirmed || !newValue || !worldGeneratorSettings) return;
    worldGeneratorSettings->SeedValue = *newValue;
    UpdateSeedButtonText();
    TryRegenerate();
}

void UniverseBlueprintMapScreen::UpdateSeedButtonText() {
    const Ref<Label> label = SetSeedValueButton->GetComponentInChildren<Label>();
    // Without settings the button keeps the text it has.
    if (label && worldGeneratorSettings) label->SetText(Format("Seed: {0}", worldGeneratorSettings->SeedValue));
}
