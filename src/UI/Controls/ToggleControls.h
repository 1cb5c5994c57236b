#pragma once

#include "Platform/Widgets/EventSystem.h"

// Small components that give a toggle or a button one more behaviour.

class AudioClip;
class Graphic;
class Image;
class Sprite;

// Shows one of two sprites, by the state of the toggle on its object.
class ToggleSpriteSwap : public Component {
    COMPONENT(ToggleSpriteSwap, Component)

public:
    Ref<::Image> Image;
    Ref<Sprite> IsOnSprite, IsOffSprite;

    void Refresh(bool isOn);

protected:
    void OnCreated() override;
};

// Plays a sound when the player clicks the toggle on its object.
class ToggleSound : public Component, public PressHandler {
    COMPONENT(ToggleSound, Component)

public:
    Ref<::AudioClip> AudioClip;
    bool PlayWhenOnOnly = false;

    void OnPointerClick(const PointerEvent& event) override;
};

// Says whether the toggles under it are being moved by the player.
class ToggleGroupButtonSoundsController : public Component {
    COMPONENT(ToggleGroupButtonSoundsController, Component)

public:
    bool PlayToggleSounds = true;
};

// Shows the n-th child of Panels while the n-th toggle is on.
class TabControl : public Component {
    COMPONENT(TabControl, Component)

public:
    Ref<SceneObject> Toggles, Panels;

protected:
    void OnCreated() override;
};

// Shows and hides an object on a click.
class ToggleActiveButtonUI : public Component {
    COMPONENT(ToggleActiveButtonUI, Component)

public:
    Ref<SceneObject> Target;

    void OnClick();
};

// Colours a graphic while something is switched on.
class ToggleButton : public Component {
    COMPONENT(ToggleButton, Component)

public:
    Ref<Graphic> ColorTarget;
    Colour ActiveColor{0, 1, 0, 1};

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    void UpdateColor();

protected:
    virtual void onActiveChanged() { UpdateColor(); }

    void OnStarted() override;

private:
    std::optional<Colour> defaultColor;  // as authored
    bool isActive = false;
};

// Shows one of two objects.
class TwoStateCheckBox : public Component {
    COMPONENT(TwoStateCheckBox, Component)

public:
    Ref<SceneObject> OffObject, OnObject;

    bool GetState() const { return state; }
    void SetState(bool value);
    void OnButtonActivatedChanged();

protected:
    void OnStarted() override { OnButtonActivatedChanged(); }

private:
    bool state = true;
};

// Gives the control on its object the colours of the game's settings.
class UseButtonColorSettings : public Component {
    COMPONENT(UseButtonColorSettings, Component)

protected:
    void OnCreated() override;
};

// Keeps a touch from leaving a highlight behind on the control on its object.
class DisableSelectableHighlightOnMobile : public Component {
    COMPONENT(DisableSelectableHighlightOnMobile, Component)

protected:
    void OnStarted() override;
};
