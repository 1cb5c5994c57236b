#pragma once

#include "Platform/Scene/Component.h"

class Button;
class Image;
class Label;
class Unit;

// A button that names a unit and opens its context menu.
class UnitContextButton : public Component {
    COMPONENT(UnitContextButton, Component)

public:
    Ref<Button> button;
    Ref<Image> UnitIconImage, CargoIconImage;  // each may be left out
    bool ShowRenderSpriteInIconImage = false;  // in place of the thumbnail
    bool HideWhenNoUnit = true;
    bool Interactable = true;
    bool ShortName = true;
    bool HandleClick = true;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value);
    void Refresh();
    void RefreshIsInteractable();

protected:
    void OnCreated() override;
    void OnStarted() override { Refresh(); }
    void OnUpdate() override;

private:
    void RefreshCargoIcon();
    void RefreshLabelColor();
    Ref<Label> GetLabel() const;

    Ref<Unit> unit;
};
