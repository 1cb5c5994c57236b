#pragma once

#include "UI/Controls/Lists/ScrollList.h"

class Button;
class Image;
class Missile;
class SpriteSineColor;

// The beep that warns of missiles locked on the player's ship, faster as the nearest closes in.
class MissileLockAudioController : public Component {
    COMPONENT(MissileLockAudioController, Component)

public:
    Ref<AudioClip> missileLockAudioClip;
    float MissileLockSoundMaxRepeatTime = 1.5f;   // seconds, at or beyond the reference distance
    float MissileLockSoundMinRepeatTime = 0.05f;  // seconds, at distance 0
    float MissileLockSoundRefDist = 2000;

    float GetRepeatTime(std::optional<float> nearestDistance) const;

protected:
    void OnUpdate() override;

private:
    float nextMissileLockPlay = 0;
    float lastMissileLockPlay = 0;
};

// A button that makes its missile the HUD's target.
class MissileLockButton : public Component {
    COMPONENT(MissileLockButton, Component)

public:
    Ref<Image> ProjectileTypeImage;  // may be none

    Ref<::Missile> GetMissile() const { return missile; }
    void SetMissile(Ref<::Missile> value);

protected:
    void OnCreated() override;

private:
    void OnClick();

    Ref<::Missile> missile;
    Ref<Button> button;
};

// The HUD's warnings of missiles that are locked on the player's ship: one button per missile, and a main one.
class MissileLockButtonsController : public Component {
    COMPONENT(MissileLockButtonsController, Component)

public:
    Ref<::SpriteSineColor> SpriteSineColor;
    std::vector<Ref<MissileLockButton>> Buttons;
    Ref<MissileLockButton> MainMissileLockButton;

    Colour GetPulseColor() const;  // the present colour of their pulse

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    std::vector<Ref<Missile>> locksCache;
};

// The nearest missiles locked on the player's ship.
class MissileLockItemList : public ScrollList<Ref<Missile>> {
    COMPONENT(MissileLockItemList, ScrollList)

public:
    static constexpr int MaxShown = 4;

protected:
    void update() override;

private:
    std::vector<Ref<Missile>> missileLocks;
    float nextUpdate = 0;
};

class MissileLockItem : public ScrollListItem<Ref<Missile>> {
    COMPONENT(MissileLockItem, ScrollListItem)

public:
    Ref<Image> MissileSprite;
    void Refresh() override;
    void OnToggleValueOn() override;
};
