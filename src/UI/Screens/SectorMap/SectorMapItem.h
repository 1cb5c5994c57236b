#pragma once

#include "Platform/Scene/Component.h"

class Image;
class SectorMap;
class Unit;

// One widget on the sector map. A subclass says where it lies in the world, how large it is and whether it shows.
class SectorMapItem : public Component {
    COMPONENT(SectorMapItem, Component)

public:
    Ref<Image> image;  // may be left out
    Ref<SectorMap> sectorMap;

    virtual void Refresh() { Reposition(); }
    void Reposition();  // and shows or hides it
    void PlaceAtWorldPosition(Vector3 worldPosition);
    virtual void SetActivated(bool active);

    virtual bool ShouldShowSprite() const { return true; }
    virtual Vector3 GetWorldPosition() const { return {}; }
    virtual Vector3 GetRotation() const { return {}; }
    virtual std::optional<Vector2> GetSize() const { return std::nullopt; }  // none keeps the image's own
    virtual bool IsRealWorldSize() const { return true; }                    // the size follows the zoom
    virtual float GetMinDrawSize() const { return 0; }

protected:
    virtual void OnReposition();
    virtual void AppySize();
};

// A unit's icon.
class SectorMapUnitItem : public SectorMapItem {
    COMPONENT(SectorMapUnitItem, SectorMapItem)

public:
    Ref<Unit> unit;
    bool UpdateImageSpriteEnabled = true;
    bool ShowSprite = false;
    bool ShowLabel = false;

    void Refresh() override;
    void UpdateImageSprite();
    Colour GetImageSpriteColor() const;
    std::string GetLabelText() const;  // what the map writes beside it
    virtual std::string GetLabel() const;

    bool ShouldShowSprite() const override { return unit && ShowSprite; }
    Vector3 GetWorldPosition() const override;
    Vector3 GetRotation() const override;
    std::optional<Vector2> GetSize() const override;
    float GetMinDrawSize() const override;
};

// The circle that a friendly unit's scanner covers.
class SectorMapScanRangeItem : public SectorMapItem {
    COMPONENT(SectorMapScanRangeItem, SectorMapItem)

public:
    Ref<Unit> unit;

    bool ShouldShowSprite() const override;
    Vector3 GetWorldPosition() const override;
    std::optional<Vector2> GetSize() const override;
};

// A line across the whole map. Its image is upright, and as wide as the line is thick.
class SectorMapGridLineItem : public SectorMapItem {
    COMPONENT(SectorMapGridLineItem, SectorMapItem)

public:
    enum class OrientationMode { Horizontal = 0, Vertical = 1 };

    OrientationMode Orientation = OrientationMode::Horizontal;
    Vector3 WorldPosition;
    float Thickness = 1;

    Vector3 GetWorldPosition() const override { return WorldPosition; }
    Vector3 GetRotation() const override { return {0, 0, Orientation == OrientationMode::Horizontal ? 90 : 0}; }
    float GetMinDrawSize() const override { return Thickness; }

protected:
    void AppySize() override;
};
