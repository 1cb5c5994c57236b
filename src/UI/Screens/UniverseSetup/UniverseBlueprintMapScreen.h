#pragma once

#include "Math/Colour.h"
#include "Math/Vector.h"
#include "UI/ScreenBase.h"

class CreateBlueprintSectorsSeederSettings;
class EnterNumberScreen;
class Image;
class Label;
class ScrollView;
class UniverseBlueprintDrawer;
class WidgetRect;
class WorldGeneratorSettings;
struct SectorBlueprint;
struct WorldBlueprint;

// The planet, asteroid and gas icons of one planned sector.
class UniverseBlueprintSectorIcons : public Component {
    COMPONENT(UniverseBlueprintSectorIcons, Component)

public:
    Ref<Image> PlanetImage, AsteroidIconImage, GasCloudImage;
    std::shared_ptr<::SectorBlueprint> sectorBlueprint;

    void Refresh();
};

// The marker of one planned sector.
class UniverseBlueprintMapItem : public Component {
    COMPONENT(UniverseBlueprintMapItem, Component)

public:
    Ref<UniverseBlueprintSectorIcons> SectorDisplayIcons;
    Ref<Label> NameLabel;
    std::shared_ptr<SectorBlueprint> Sector;
    Ref<Image> Sprite;
    Ref<UniverseBlueprintDrawer> universeDrawer;

    void Refresh();
    void Reposition();
    Vector3 CalcLocalPosition() const;
};

// Draws a planned universe: a marker for each sector and a line for each pair of gates.
class UniverseBlueprintDrawer : public Component {
    COMPONENT(UniverseBlueprintDrawer, Component)

public:
    float ConnectionRotationZFudge = 0;  // degrees
    Vector3 DefaultLabelOffset{0, -50, 0};
    Colour DefaultSceneColor = Colour::White;
    Colour DefaultSceneConnectionColor = Colour::White;
    float GutterSize = 20;
    Ref<WidgetRect> ItemHolder;
    Ref<UniverseBlueprintMapItem> ItemPrefab;
    Ref<ScrollView> MapScrollView;
    Ref<SceneObject> SceneConnectionPrefab;  // its graphic runs from its pivot along x
    float SceneConnectionWidthScale = 20;
    float ScenePositionScaleFactor = 1;  // preview units per map unit
    bool UseSecurityColors = true;
    Ref<::CreateBlueprintSectorsSeederSettings> createBlueprintSectorsSeederSettings;

    const std::vector<Ref<UniverseBlueprintMapItem>>& GetItems() const { return items; }
    Vector3 GetWorldCenterMapPosition() const { return worldCenterMapPosition; }

    void Refresh(const std::shared_ptr<WorldBlueprint>& blueprint) { PopulateSceneItems(blueprint); }
    void PopulateSceneItems(const std::shared_ptr<WorldBlueprint>& blueprint);
    void Clear();
    Colour GetConnectionColor(float security) const;
    static std::string GetSectorObjectName(const SectorBlueprint& sector);
    Vector3 GetSectorMapPosition(const SectorBlueprint& sector) const;
    Vector3 GetLocalPosition(Vector3 mapPosition) const;
    Vector3 GetSectorLocalPosition(const SectorBlueprint& sector) const;
    void CenterOnMapPosition(Vector3 mapPosition);

private:
    void UpdateWorldCenter(const WorldBlueprint& blueprint);
    void CreateSectorConnections(const WorldBlueprint& blueprint);
    void CreateSectorItems(const WorldBlueprint& blueprint);
    Ref<UniverseBlueprintMapItem> CreateItem(const std::shared_ptr<SectorBlueprint>& sector);
    void UpdateItemHolderSize();

    std::vector<Ref<UniverseBlueprintMapItem>> items;
    Vector3 worldCenterMapPosition;  // shown at the middle of the holder
};

// Previews the universe that the sandbox settings will make, and lets the player try other seeds.
class UniverseBlueprintMapScreen : public ScreenBase {
    COMPONENT(UniverseBlueprintMapScreen, ScreenBase)

public:
    Ref<::UniverseBlueprintDrawer> UniverseBlueprintDrawer;
    Ref<Button> RegenerateButton, SetSeedValueButton;
    std::shared_ptr<WorldBlueprint> worldBlueprint;
    Ref<WorldGeneratorSettings> worldGeneratorSettings;
    Ref<CreateBlueprintSectorsSeederSettings> createBlueprintSectorsSeederSettings;
    std::function<std::shared_ptr<WorldBlueprint>()> RegenerateCallback;  // may be empty

    void RegenerateButtonClick();
    void TryRegenerate();
    void SetSeedValueButtonClick();
    void EnterSeedValueConfirmed(EnterNumberScreen& sender, bool confirmed, std::optional<int> newValue);
    void UpdateSeedButtonText();

protected:
    void awake() override;
    void refresh() override;
};
