#pragma once

#include "Platform/Scene/Component.h"

// Small displays of a unit or of several ships.

class Image;
class Label;
class Slider;
class Unit;
class UnitClass;

// A unit's hull as a bar and as numbers. Its host refreshes it.
class HullSlider : public Component {
    COMPONENT(HullSlider, Component)

public:
    Ref<Unit> unit;
    Ref<::Slider> Slider;
    Ref<::Label> Label;

    void Refresh();
};

// A unit's picture, and its name in the colour of its hostility.
class UnitNameAndIcon : public Component {
    COMPONENT(UnitNameAndIcon, Component)

public:
    // Each may be left out.
    Ref<Image> UnitIconImage, CargoIconImage;
    Ref<::Label> Label;
    bool ShortName = true;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value);
    void Refresh();
    void RefreshLabelColor();

protected:
    void OnCreated() override { RefreshCargoIcon(); }
    void OnStarted() override { Refresh(); }
    void OnUpdate() override { RefreshLabelColor(); }

private:
    void RefreshCargoIcon();

    Ref<Unit> unit;
};

// A row of ship thumbnails, as many as its template has images.
class ShipIconsController : public Component {
    COMPONENT(ShipIconsController, Component)

public:
    struct ShipIconItem {
        Ref<UnitClass> unitClass;
        float HealthNormalized = 1;
    };

    Ref<SceneObject> ShipImagesTransform;
    bool ColorByHealth = true;
    bool ReverseOrder = false;

    void RefreshShipImages(const std::vector<ShipIconItem>& items);

protected:
    void OnCreated() override;

private:
    std::optional<std::vector<Ref<Image>>> shipImages;
};
