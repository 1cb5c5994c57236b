#pragma once

#include "Platform/Scene/Component.h"

class Button;
class Image;
class Label;
class Sector;
class SectorDisplayIcons;
class SectorPathIconsDisplay;
class UniverseMapScreen;

// One sector on the universe map: a disc to tap, with its name and icons for what it holds.
class UniverseMapItemUI : public Component {
    COMPONENT(UniverseMapItemUI, Component)

public:
    static constexpr float SectorIconsRefreshTimeInterval = 5;

    Ref<Sector> sector;
    Ref<UniverseMapScreen> UniverseMapUI;
    float NextSectorIconsRefreshTime = -MaxFloat;  // game time

    Ref<Button> button;
    Ref<Label> NameLabel;
    Ref<Image> image;  // the disc
    Ref<Image> HighlightImage, SelectedImage, PatrolPathCreatorImage, SectorControlImage;
    Ref<Image> PlayerUnitImage, PlanetImage, AsteroidIconImage, GasCloudImage;
    Ref<SectorDisplayIcons> sectorDisplayIcons;
    Ref<SectorPathIconsDisplay> sectorPathIconsDisplay;

    bool IsSelected() const;
    void OnButtonClick();

    void Refresh();
    void RefreshStatic();
    void RefreshVolatile();
    void RefreshNameLabel();
    void RefreshSelectedImage();
    void UpdateMapItem();  // every frame

    Vector3 CalcLocalPosition() const;
    void Reposition();
    void Rescale();

protected:
    void OnCreated() override;

private:
    void RefreshInteractable();
    void RefreshSectorNameLabel();
    void RefreshSectorControlImage();
    void RefreshPlayerIcon();
    void RefreshGasCloudImage(bool hasAsteroids);
};

// Marks a sector that holds property of the player.
class UniverseMapSectorDisplayIcons : public Component {
    COMPONENT(UniverseMapSectorDisplayIcons, Component)

public:
    Ref<Sector> sector;
    Ref<Image> PropertyImage;

    void Refresh();
};
