/*
 * Warns the player of missiles locked on their ship through a beep, HUD buttons and a list, and
 * makes a missile's unit the HUD's target when its button or list item is chosen. The three ask
 * the engine's missile lock controller for the locks themselves and share no state with each
 * other. The beep and the buttons work from OnUpdate and do nothing until the engine is loaded,
 * while the list rebuilds itself at most once a second.
 */
#include "UI/Screens/Hud/MissileLockButtonsController.h"

#include "Engine/Application/AudioHelper.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/Unit.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Image.h"
#include "UI/Controls/ColourAnimations.h"
#include "UI/Screens/Hud/HudScreen.h"

DESCRIBE(MissileLockAudioController) {
    schema.Fields(REQUIRED(missileLockAudioClip), FIELD(MissileLockSoundMaxRepeatTime),
                  FIELD(MissileLockSoundMinRepeatTime), FIELD(MissileLockSoundRefDist));
}
DESCRIBE(MissileLockButton) { schema.Fields(FIELD(ProjectileTypeImage)); }
DESCRIBE(MissileLockButtonsController) {
    schema.Fields(FIELD(SpriteSineColor), FIELD(Buttons), FIELD(MainMissileLockButton));
}
DESCRIBE(MissileLockItemList) {}
DESCRIBE(MissileLockItem) { schema.Fields(REQUIRED(MissileSprite)); }

namespace {

// Empty when a link between the missile and its ammo class is missing; callers then leave their
// image as it was.
Ref<Sprite> AmmoSprite(const Missile& missile) {
    const Ref<Projectile> projectile = missile.GetProjectile();
    const Ref<ProjectileClass> projectileClass = projectile ? projectile->GetProjectileClass() : nullptr;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!projectileClass || !projectileClass->AmmoClass || !engine) return {};
    return engine->engineResources->GetCargoSpriteOrDefault(projectileClass->AmmoClass);
}

Ref<Unit> MissileUnit(const Ref<Missile>& missile) {
    const Ref<Projectile> projectile = missile ? missile->GetProjectile() : nullptr;
    return projectile ? projectile->GetUnit() : nullptr;
}

// The player's own unit, in the active scene, when the engine is ready.
Ref<Unit> PlayerUnitInScene(const EngineKVO& engine) {
    const Ref<Unit> unit = engine.GetPlayerUnit();
    return unit && unit->GetActiveUnit() ? unit : nullptr;
}

}  // namespace

// The sound

float MissileLockAudioController::GetRepeatTime(std::optional<float> nearestDistance) const {
    // Runs in a straight line from the shortest gap at distance 0 to the longest at the reference
    // distance. With the defaults, 1000 gives 0.05 + 1.45 * 1000 / 2000 = 0.775 seconds, while
    // 5000 is first cut to 2000 and gives 1.5, as does no distance at all.
    if (!nearestDistance) return MissileLockSoundMaxRepeatTime;
    const float distance = std::min(*nearestDistance, MissileLockSoundRefDist);
    return MissileLockSoundMinRepeatTime +
           (MissileLockSoundMaxRepeatTime - MissileLockSoundMinRepeatTime) * distance / MissileLockSoundRefDist;
}

void MissileLockAudioController::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!EngineKVO::LoadedAndReady() || !engine || !engine->GetWorld()) return;
    if (engine->GetWorld()->GetObjectiveState() != ScenarioState::Playing) return;
    if (!GameController::Instance()->playerOptions->Audio_MissileLockSound) return;
    const Ref<Unit> unit = PlayerUnitInScene(*engine);
    if (!unit || !unit->IsActiveInEngine() || unit->GetFaction() != engine->GetLocalFaction()) return;
    if (!engine->GetMissileLockController().HasMissileLock(*unit)) return;

    float distance = 0;
    const bool found = static_cast<bool>(unit->GetNearestMissileLock(distance));
    // Counted anew each frame from the last beep, so a missile that closes in shortens the wait
    // already running. If 0.8 seconds have passed when the distance drops from 2000 to 1000, the
    // gap falls from 1.5 to 0.775 and the beep sounds at once.
    nextMissileLockPlay = lastMissileLockPlay + GetRepeatTime(found ? std::optional(distance) : std::nullopt);
    if (Time::Now() <= nextMissileLockPlay) return;
    AudioHelper::PlaySound(missileLockAudioClip, 1);
    lastMissileLockPlay = Time::Now();
}

// The buttons

void MissileLockButton::OnCreated() {
    button = GetComponent<Button>();
    if (button) button->Clicked.Subscribe(*this, &Self::OnClick);
}

void MissileLockButton::SetMissile(Ref<::Missile> value) {
    // The controller calls this every frame while the button is in use. Without this return, each
    // call would cancel a press still under way.
    if (value == missile) return;
    // A finger on the button chose the missile it showed, not the next lock that takes the button when that one dies.
    EventSystem::CancelPressesWithin(GetObject());
    missile = value;
    if (missile && ProjectileTypeImage)
        if (const Ref<Sprite> sprite = AmmoSprite(*missile)) ProjectileTypeImage->SetSprite(sprite);
}

void MissileLockButton::OnClick() {
    const Ref<Unit> unit = MissileUnit(missile);
    const Ref<HudScreen> hud = HudScreen::Instance();
    // The unit may have been destroyed since the button was filled, so it is checked at the click.
    if (unit && unit->IsValidAndNotDestroyed() && hud) hud->SetCurrentTarget(unit);
}

void MissileLockButtonsController::OnCreated() {
    // Hidden until OnUpdate finds locks for them.
    for (const Ref<MissileLockButton>& button : Buttons)
        if (button) button->GetObject().SetActive(false);
}

Colour MissileLockButtonsController::GetPulseColor() const {
    return SpriteSineColor ? SpriteSineColor->GetColor() : Colour::White;
}

void MissileLockButtonsController::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!EngineKVO::LoadedAndReady() || !engine) return;
    locksCache.clear();
    if (const Ref<Unit> unit = PlayerUnitInScene(*engine)) {
        const std::vector<Ref<Missile>>& locks = engine->GetMissileLockController().GetMissileLocks(*unit);
        // Locks beyond the number of buttons are dropped: 5 locks and 3 buttons leave the first 3
        // in the cache.
        const size_t count = std::min(locks.size(), Buttons.size());
        locksCache.assign(locks.begin(), locks.begin() + static_cast<std::ptrdiff_t>(count));
    }
    for (size_t i = 0; i < Buttons.size(); ++i) {
        if (!Buttons[i]) continue;
        // A button past the last lock is just hidden and keeps its old missile until a later lock
        // replaces it.
        if (i < locksCache.size()) Buttons[i]->SetMissile(locksCache[i]);
        Buttons[i]->GetObject().SetActive(i < locksCache.size());
    }
    if (!MainMissileLockButton) return;
    MainMissileLockButton->SetMissile(locksCache.empty() ? Ref<Missile>() : locksCache.front());
    MainMissileLockButton->GetObject().SetActive(!locksCache.empty());
}

// The list

void MissileLockItemList::update() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || Time::Now() < nextUpdate) return;
    missileLocks.clear();
    if (const Ref<Unit> unit = engine->GetPlayerUnit()) {
        std::vector<Ref<Missile>> locks = engine->GetMissileLockController().GetMissileLocks(*unit);
        // Empty entries must go before the sort, which reads each missile's position. The vector
        // is a copy, so the controller's own locks stay untouched.
        std::erase_if(locks, [](const Ref<Missile>& missile) { return !missile; });
        const Vector3 from = unit->GetObject().GetPosition();
        // Nearest first, with equal distances left in the controller's order. Locks at 900, 300,
        // 1200, 500 and 700 end up as 300, 500, 700 and 900 in the list.
        std::ranges::stable_sort(locks, [&](const Ref<Missile>& a, const Ref<Missile>& b) {
            return Distance(from, a->GetObject().GetPosition()) < Distance(from, b->GetObject().GetPosition());
        });
        for (const Ref<Missile>& missile : locks) {
            if (std::ssize(missileLocks) >= MaxShown) break;
            missileLocks.push_back(missile);
        }
    }
    // Also reached without a player unit, so the list empties when the ship is gone.
    SetItems(missileLocks);
    nextUpdate = Time::Now() + 1;
}

void MissileLockItem::Refresh() {
    if (!Item) return;
    if (const Ref<Sprite> sprite = AmmoSprite(*Item)) MissileSprite->SetSprite(sprite);
}

void MissileLockItem::OnToggleValueOn() {
    const Ref<Unit> unit = MissileUnit(Item);
    const Ref<HudScreen> hud = HudScreen::Instance();
    if (unit && !unit->IsDestroyed() && hud) hud->SetCurrentTarget(unit);
}
