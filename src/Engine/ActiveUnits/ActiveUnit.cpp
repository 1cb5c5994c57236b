/*
 * Drives the model that shows a unit in the scene: its renderers, effects and ambient sounds, and
 * whether its collider is solid. On a timer of two real seconds OnUpdate measures the distance to
 * the camera, and the audio, drawing and collision ranges are judged from that stored figure; in
 * between, a unit in draw range only has its render mode and fade kept up. Unit and model point at
 * each other, a link that SetUnit makes and SafeDestroy undoes. Hits light fires through
 * CreateDamageParticles, and a unit's end comes through OnUnitDestroyed and
 * RequestAnimatedExplosion.
 */
#include "Engine/ActiveUnits/ActiveUnit.h"

#include <algorithm>

#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/ActiveUnits/Effects/ActiveUnitThrusterAudio.h"
#include "Engine/ActiveUnits/Effects/UnitDamageParticlesInfo.h"
#include "Engine/ActiveUnits/Effects/UnitFX.h"
#include "Engine/ActiveUnits/Effects/UnitThruster.h"
#include "Engine/Application/GameController.h"
#include "Engine/Audio/EngineAmbientSoundManager.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/AnimatedUnitExplosion.h"
#include "Engine/NpcPathfinding/NpcPathfindingController.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/ActiveTractorTurret.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Scene/Resting.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float RangeCheckInterval = 2;  // real seconds
constexpr float CloakOutlineDistance = 1500;
constexpr float WormholeExitSpeed = 40;
constexpr float HullDamageShare = 0.8f;  // of a hit's damage, what the hull takes

void SetRenderersEnabled(const std::vector<Ref<MeshRenderer>>& renderers, bool enabled) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // Slots may be empty: ApplyRenderMode wraps a single renderer in a list without asking
        // whether it is set.
        if (renderer) renderer->SetEnabled(enabled);
    }
}

}  // namespace

DESCRIBE(ActiveUnit) {
    schema
        .Fields(REQUIRED(activeUnitClass), FIELD(CommsDialogPositioner), FIELD(DrawRangeObjects), FIELD(LevelOfDetail),
                FIELD(UnitRenderer), FIELD(UnitRenderers), FIELD(CloakRenderer), FIELD(CloakRenderers),
                FIELD(CloakOutlineRenderer), FIELD(CloakOutlineRenderers), FIELD(CloakDrawColor),
                FIELD(activeUnitThrusterAudios))
        .Actions(ACTION(OnJointBreak));
}

// SetActiveUnitRenderMode returns early on an unchanged mode, so the starting mode has to be
// applied outright.
void ActiveUnit::OnCreated() { ApplyRenderMode(); }

void ActiveUnit::Init() {
    if (!unit) Log::Error("Must set unit before initialising ActiveUnit");
    // UpdateInCameraRangeChanged touches these objects only when the range changes, so their first
    // state is set here.
    SetDrawObjectsActive();
    activeUnitShip = GetComponent<ActiveUnitShip>();
    if (activeUnitShip) activeUnitShip->Init();
    for (const Ref<ActiveUnitThrusterAudio>& audio : activeUnitThrusterAudios) {
        if (audio) audio->Init(this);
    }
    ApplyRenderMode();
}

void ActiveUnit::SafeDestroy() {
    RecycleAmbientSounds();
    // The unit may have been given another model by now, and that link must stay.
    if (unit && unit->GetActiveUnit() == this) unit->SetActiveUnit({});

    // Pooled flames and smoke hang in the model, and must get out before it goes.
    SetEnabled(false);
    shouldEffectsBeDrawn = false;
    // Inactive children count too, since SetDrawObjectsActive may have switched off the objects
    // that effects hang under.
    for (const Ref<UnitThruster>& thruster : GetComponentsInChildren<UnitThruster>(Inactive::Include))
        thruster->SetIsActive(false);
    for (const Ref<UnitFX>& effect : GetComponentsInChildren<UnitFX>(Inactive::Include)) effect->SetIsActive(false);
    Destroy(GetObject());
}

void ActiveUnit::SetUnit(Ref<Unit> value) {
    if (unit == value) return;
    unit = value;
    if (unit) unit->SetActiveUnit(this);
}

Ref<EngineKVO> ActiveUnit::GetEngine() const { return unit ? unit->GetEngine() : Ref<EngineKVO>(); }

Ref<Rigidbody> ActiveUnit::GetUnitRigidBody() const { return unit ? unit->GetRBody() : Ref<Rigidbody>(); }

void ActiveUnit::OnUpdate() {
    if (!unit) return;
    // While there is no camera the timer is not moved on, so the check is tried again at each
    // update until one is found.
    if (Time::Real() > nextCameraDistanceChk && MainCamera::FindPosition()) UpdateVisibility(false);
    // Out of range the render mode and fade go stale; the first update back in range brings both
    // up to date.
    if (!inDrawRange) return;
    UpdateRenderMode();
    if (activeUnitRenderMode == ActiveUnitRenderMode::Fade) UpdateFadeMaterial();
}

bool ActiveUnit::GetShouldEffectsBeDrawn() const {
    return unit && !unit->IsDocked() && !unit->IsDestroyed() && !unit->IsFullyCloaked();
}

// The distance is measured before the colliders are judged, because their band reads it. The
// immediate flag changes nothing in the work itself; it only adds the event.
void ActiveUnit::UpdateVisibility(bool immediate) {
    shouldEffectsBeDrawn = GetShouldEffectsBeDrawn();
    nextCameraDistanceChk = Time::Real() + RangeCheckInterval;
    UpdateFxVisibility();
    UpdateAdaptiveCollisionColliders();
    if (immediate) DrawDistanceChangedImmediate.Raise(*this);
}

void ActiveUnit::UpdateFxVisibility() {
    UpdateCameraDistance();
    UpdateInCameraRangeChanged();
}

void ActiveUnit::UpdateCameraDistance() {
    const std::optional<Vector3> camera = MainCamera::FindPosition();
    if (camera && unit) lastDistanceFromCamera = Maths::GetDistanceIgnoreY(unit->GetObject().GetPosition(), *camera);
    // Each wakes in its place in the frame: one later in the frame than this unit sees the new distance at once, as
    // it would have had it been visited all along.
    for (const Ref<Component>& effect : std::exchange(effectsRestingUntilRangeCheck, {}))
        if (effect) Resting::Set(*effect, ComponentKind::Update, false);
}

// Stops the effect's updates until the distance is next measured. UpdateCameraDistance empties the
// list as it wakes them, so a rest lasts for one check, and an effect that still has nothing to do
// must ask again. The waking happens even when no camera is found and the old distance stands.
void ActiveUnit::RestUntilRangeCheck(Component& effect) {
    effectsRestingUntilRangeCheck.push_back(effect);
    Resting::Set(effect, ComponentKind::Update, true);
}

// Two limits keep a unit near the border from switching to and fro. With limits of 100 and 120, a
// unit outside comes in below 100 and one inside leaves above 120; at 110 either stays as it was.
bool ActiveUnit::IsWithinBand(bool wasWithin, float nearDistance, float farDistance) const {
    return wasWithin ? lastDistanceFromCamera <= farDistance : lastDistanceFromCamera < nearDistance;
}

void ActiveUnit::UpdateInCameraRangeChanged() {
    const ActiveUnitClass& look = *activeUnitClass;
    if (IsWithinBand(inAudioRange, look.AmbientSoundPlayNear, look.AmbientSoundPlayFar) != inAudioRange) {
        // The flag turns even if PlayAmbientSounds finds the sounds disabled, so from here the
        // next try comes only after the unit has left the range and come back.
        inAudioRange = !inAudioRange;
        inAudioRange ? PlayAmbientSounds() : RecycleAmbientSounds();
    }
    if (IsWithinBand(inDrawRange, look.DrawDistNear, look.DrawDistFar) != inDrawRange) {
        inDrawRange = !inDrawRange;
        SetDrawObjectsActive();
    }
}

void ActiveUnit::SetDrawObjectsActive() {
    for (const Ref<SceneObject>& object : DrawRangeObjects) {
        if (object) object->SetActive(inDrawRange);
    }
}

void ActiveUnit::UpdateAdaptiveCollisionColliders() {
    if (!unit || !unit->CollisionCollider) return;
    const GameSettings& settings = GameSettings::Current();
    const PerformanceSettings& performance = *settings.performanceSettings;
    const Ref<UnitClassDisplayData> display = unit->GetUnitClass()->DisplayData;
    // The collider is left as it stands, not made solid, when the class has no normal collision or
    // the setting is off.
    if ((display && display->NormalCollisionDisabled) || !performance.DisableCollidersInActiveSector) return;

    const bool isSolid = unit->GetCollisionColliderEnabled();
    // MayBeSolid stands last because it can query the physics and leave notes on other units, so
    // it runs only when everything else allows a solid hull. A time scale above 1 rules that out
    // at any distance.
    const bool shouldBeSolid = settings.debugSettings->CollisionEnabled && Time::GetScale() <= 1 &&
                               IsWithinBand(isSolid, performance.DisableCollidersInActiveSectorLowerDistance,
                                            performance.DisableCollidersInActiveSectorUpperDistance) &&
                               MayBeSolid(isSolid);
    if (shouldBeSolid == isSolid) return;
    unit->SetCollisionColliderEnabled(shouldBeSolid);
    // The obstacle grid is stamped afresh only four times a second, and a way round sought in between, as by a ship
    // whose straight way has just met the new hull, would run straight through a fixed body that is not on it yet.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (shouldBeSolid && unit->IsStatic() && engine && engine->npcPathfindingController &&
        unit->GetSector() == engine->GetActiveSector())
        engine->npcPathfindingController->ApplyColliderToGrid(*unit->CollisionCollider);
}

// Each unit turns solid by its own distance from the camera, and a ship may then lie in a station's hull: one far off
// flies through a station as a trigger, with no thought of going round, and one solid near the camera flies through a
// station a little farther off that is still a trigger, which its steering cannot see. Were both made solid, the hull
// would throw the ship out at full speed. So where a ship and a station overlap, the ship gives way: a trigger does not
// turn solid while a station's hull holds it, and a station does not turn solid round a solid ship, which gives way at
// its own next look. Each turns solid at its first look once the ship is out, and a ship standing in a station leaves
// the station solid for everyone else.
bool ActiveUnit::MayBeSolid(bool isSolid) {
    // The ship is taken as a ball: it is held while the hull's closest point is no farther from
    // its position than its Radius. With a radius of 30, a gap of 25 holds it and one of 35 does
    // not.
    const auto holds = [](const Unit& station, const Unit& ship) {
        const Ref<Collider> hull = station.CollisionCollider;
        const Vector3 at = ship.GetObject().GetPosition();
        return hull && hull->IsActiveAndEnabled() && Length(hull->ClosestPoint(at) - at) <= ship.Radius;
    };
    // At nearly every look a unit is solid and stays so, and this is all it asks: a solid ship in a solid station is in
    // a contact, which the physics settles, and gives way only to a station that waits for it.
    if (isSolid) {
        // Taking the station out of the field makes its request count for one look. If it still
        // waits, its own next check writes it in again.
        const Ref<Unit> station = std::exchange(stationWaitingToTurnSolid, {});
        return !station || station->GetCollisionColliderEnabled() || !holds(*station, *unit);
    }
    const Ref<Sector> sector = unit->GetSector();
    // Fixed units other than stations do not fly into a hull, and a sector without stations has
    // none to offer, so both skip the physics query.
    if (!sector || (unit->IsStatic() && unit->GetUnitType() != UnitType::Station) ||
        sector->GetUnitsByType(UnitType::Station).empty())
        return true;
    const PhysicsSpace& space = sector->GetPhysicsSpace();
    const LayerMask hulls = GameController::Instance()->NonOVerlappingUnitsMask;
    if (unit->GetUnitType() != UnitType::Station) {
        for (const Ref<Collider>& collider :
             space.OverlapSphere(unit->GetObject().GetPosition(), unit->Radius, hulls)) {
            const Ref<Unit> station = collider->GetComponentInParent<Unit>();
            // A station may carry other colliders on these layers; only the one that turns solid
            // counts.
            if (station && station->GetUnitType() == UnitType::Station && station->CollisionCollider == collider)
                return false;
        }
        return true;
    }
    // The ships it finds solid in its hull learn that it waits for them.
    const Bounds box = unit->CollisionCollider->GetBounds();
    bool waits = false;
    // The sphere is a coarse first pick that reaches beyond the hull, so holds then tests each
    // ship against the hull itself. Triggers are left out because a ship that is not solid would
    // not be thrown out.
    for (const Ref<Collider>& collider :
         space.OverlapSphere(box.Centre, Length(box.Extents), hulls, Triggers::Ignore)) {
        const Ref<Unit> ship = collider->GetComponentInParent<Unit>();
        if (!ship || ship->GetUnitType() != UnitType::Ship || ship->CollisionCollider != collider ||
            !holds(*unit, *ship))
            continue;
        if (const Ref<ActiveUnit> model = ship->GetActiveUnit()) model->stationWaitingToTurnSolid = unit;
        // The loop goes on after the first ship, so that the others in the hull hear of the wait
        // at this same look.
        waits = true;
    }
    return !waits;
}

void ActiveUnit::SetActiveUnitRenderMode(ActiveUnitRenderMode value) {
    if (activeUnitRenderMode == value) return;
    activeUnitRenderMode = value;
    ApplyRenderMode();
}

// Cloaking and building share the fading renderers, so either one is enough to choose them.
void ActiveUnit::UpdateRenderMode() {
    const bool fades = !unit->IsFullyDecloaked() || unit->IsUnderConstructionOrDismantling();
    SetActiveUnitRenderMode(fades ? ActiveUnitRenderMode::Fade : ActiveUnitRenderMode::Opaque);
}

// Opaque and fading renderers are separate sets, and one is switched on as the other goes off. The
// outline is turned on only by UpdateFadeMaterial, which stops running once the mode is Opaque, so
// it must be put out here or it would stay lit.
void ActiveUnit::ApplyRenderMode() {
    const bool fades = activeUnitRenderMode == ActiveUnitRenderMode::Fade;
    SetRenderersEnabled(GetFadeRenderers(), fades);
    SetRenderersEnabled(LevelOfDetail ? UnitRenderers : std::vector{UnitRenderer}, !fades);
    if (!fades) SetCloakOutlineRendererEnabled(false);
}

std::vector<Ref<MeshRenderer>> ActiveUnit::GetFadeRenderers() const {
    return LevelOfDetail ? CloakRenderers : std::vector{CloakRenderer};
}

// The choice hangs on whether the single outline renderer is set, not on LevelOfDetail as with the
// other renderers.
void ActiveUnit::SetCloakOutlineRendererEnabled(bool enabled) {
    SetRenderersEnabled(CloakOutlineRenderer ? std::vector{CloakOutlineRenderer} : CloakOutlineRenderers, enabled);
}

// The outline waits for the full Cloaked state. The player's current unit shows it at any
// distance, other friendly ones only within CloakOutlineDistance.
bool ActiveUnit::ShouldShowCloakOutline() const {
    return GameController::Instance()->RenderCloakedShipOutlinesEnabled &&
           unit->GetCloakState() == CloakState::Cloaked && unit->IsPlayerOrAllied() &&
           (unit->IsPlayerCurrentUnit() || lastDistanceFromCamera < CloakOutlineDistance);
}

void ActiveUnit::UpdateFadeMaterial() {
    SetCloakOutlineRendererEnabled(ShouldShowCloakOutline());
    // Construction is asked first, so a unit that is both being built and cloaked takes the
    // construction alpha.
    if (unit->IsUnderConstructionOrDismantling()) {
        UpdateFadeForConstructionProgressValue(unit->GetComponents()->GetConstructionProgress());
    } else if (!unit->IsFullyDecloaked()) {
        const VideoSettings& video = *GameSettings::Current().videoSettings;
        const CloakComponent& cloak = *unit->GetCloakComponent();
        // The alpha runs from CloakMaxAlpha at progress 0 to the component's minimum at 1, and the
        // power bends the way between. With a power of 2, half the progress covers only a quarter
        // of the way.
        SetFadeAlpha(Lerp(video.CloakMaxAlpha, cloak.GetCloakMinAlpha(),
                          std::pow(cloak.GetCloakProgress(), video.CloakAlphaPower)));
    }
}

// The alpha swings with the health built and not with time, so it stands still when work stops.
// The rate is per point of health: a hull of 2000 goes through twice as many swings as one of
// 1000.
void ActiveUnit::UpdateFadeForConstructionProgressValue(float constructionProgress) {
    const VideoSettings& video = *GameSettings::Current().videoSettings;
    const float healthBuilt = constructionProgress * unit->GetUnitClass()->maxHealth;
    SetFadeAlpha(Lerp(video.StationUnderConstructionMinAlpha, video.StationUnderConstructionMaxAlpha,
                      Maths::Sine01(video.StationUnderConstructionAlphaFadeRate * healthBuilt)));
}

void ActiveUnit::SetFadeAlpha(float alpha) {
    for (const Ref<MeshRenderer>& renderer : GetFadeRenderers()) {
        if (renderer) renderer->Tint = CalculateCloakColor(alpha);
    }
}

void ActiveUnit::PlayAmbientSounds() {
    const Ref<EngineKVO> engine = GetEngine();
    if (!engine || !engine->UnitAmbientSoundsEnabled) return;
    // Without this, a second call while sounds are playing would double them. The unit is known to
    // be set here, since GetEngine gives no engine without one.
    RecycleAmbientSounds();
    const float volume = unit->IsPlayerCurrentUnit() ? GameSettings::Current().PlayerAmbientSoundVolumeMultiplier : 1;
    for (const Ref<AudioSource>& prefab : activeUnitClass->AmbientSounds) {
        if (auto sound = engine->AmbientSoundManager->PlayAmbientSound(*prefab, GetObject(), volume)) {
            ambientSounds.push_back(std::move(sound));
        }
    }
}

void ActiveUnit::RecycleAmbientSounds() {
    // Another holder may keep a sound alive after the list is cleared, so each is parted from this
    // model first.
    for (const std::shared_ptr<AmbientSound>& sound : ambientSounds) sound->Parent = {};
    ambientSounds.clear();
}

void ActiveUnit::AddDamageParticlesInfo(UnitDamageParticlesInfo& effect) { damageParticlesInfo.push_back(effect); }

// Lights a fire each time enough damage has added up. nextDamageParticlesGen holds the share of
// full health still to be lost before the next one, and is drawn anew after each turn. The power
// in that draw grows as health falls: at a health of 0.2 it is 1 + 25 * 0.8 = 21.
void ActiveUnit::CreateDamageParticles(float damage) {
    const GameSettings& settings = GameSettings::Current();
    const float health = unit->GetDestructable()->GetHealthNormalized();
    if (damage <= 0 || health >= settings.DamageParticlesThreshold) return;
    const int burning = CountActiveDamageParticles();
    // With every effect burning, or none registered, there is no idle one to play. Returning here
    // keeps the random pick below from facing an empty list.
    if (burning >= std::ssize(damageParticlesInfo)) return;

    // Scales the hull's part back up to the whole hit, then to a share of full health: 40 damage
    // on a hull of 1000 takes 40 / 0.8 / 1000 = 0.05 off the countdown.
    nextDamageParticlesGen -= damage / HullDamageShare / unit->GetUnitClass()->maxHealth;
    if (nextDamageParticlesGen > 0) return;
    // At the maximum count no fire starts, yet the countdown is still drawn again. Otherwise it
    // would stay below zero and the first hit after a fire went out would light another.
    if (burning < settings.DamageParticlesMaxCount) GetInactiveDamageParticles()->Play();

    // The worse the hull, the sooner the next fire.
    nextDamageParticlesGen = Maths::RandomFloatWithPower(settings.DamageParticlesMinHealth,
                                                         settings.DamageParticlesMaxHealth, 1 + 25 * (1 - health));
}

int ActiveUnit::CountActiveDamageParticles() const {
    return static_cast<int>(
        std::ranges::count_if(damageParticlesInfo, [](const auto& effect) { return effect->IsActive(); }));
}

// The caller must know that an idle effect exists, as CreateDamageParticles does by comparing the
// count with the list's size, and it uses the result without a null test.
Ref<UnitDamageParticlesInfo> ActiveUnit::GetInactiveDamageParticles() const {
    std::vector<Ref<UnitDamageParticlesInfo>> idle = damageParticlesInfo;
    std::erase_if(idle, [](const auto& effect) { return effect->IsActive(); });
    return CollectionExtensions::GetRandom(idle);
}

// Measures the distance afresh, so that a death animation asked for afterwards is not judged by a
// figure up to a range check old.
void ActiveUnit::OnUnitDestroyed() {
    UpdateFxVisibility();
    StopTurning();
}

Ref<AnimatedUnitExplosion> ActiveUnit::RequestAnimatedExplosion() {
    return unit && unit->IsActiveInEngine() ? StartDeathAnimation() : Ref<AnimatedUnitExplosion>();
}

// Gives null, and so no animation, when the class has no prefab, the unit has no sector or the
// camera is too far off. The turn is stopped in any case.
Ref<AnimatedUnitExplosion> ActiveUnit::StartDeathAnimation() {
    if (LogWrapper::LogMsgs) LogWrapper::Log(Format("{0}: StartDeathAnimation", unit));
    StopTurning();
    const ActiveUnitClass& look = *activeUnitClass;
    if (!look.DestructionPrefab || !unit->GetSector() || lastDistanceFromCamera >= look.DestructionAnimMaxPlayDistance)
        return {};
    return GetEngine()->PlayPooledAnimatedUnitExplosion(*look.DestructionPrefab, *unit);
}

// Explosions are pooled, so the one remembered here may by now be playing for another unit;
// comparing its unit rules that out.
bool ActiveUnit::IsDeathAnimationPlaying() const {
    return DestructionAnimGameObject && DestructionAnimGameObject->IsPlaying() &&
           DestructionAnimGameObject->unit == unit;
}

void ActiveUnit::StopTurning() {
    if (activeUnitShip) activeUnitShip->SetDesiredTurn(0);
}

// Sets the velocity outright along the model's forward axis, so whatever speed the body had is
// lost.
void ActiveUnit::PropelFromWormhole() {
    if (const Ref<Rigidbody> body = GetUnitRigidBody()) body->SetVelocity(GetObject().GetForward() * WormholeExitSpeed);
}

// A throttle setting alone does not count: without a powered engine that is supplied with energy
// the result is 0.
float ActiveUnit::GetEffectiveThrottle() const {
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : Ref<UnitComponentHolder>();
    const bool isRunning = holder && holder->EngineComponent && holder->EngineComponent->IsPoweredAndEnergySupplied();
    return isRunning ? holder->GetEngineThrottle() : 0;
}

float ActiveUnit::GetCurrentTurn() const { return activeUnitShip ? activeUnitShip->GetCurrentTurn() : 0; }

// Picks the place of a random component bay. A unit without bays gets a point in a random
// direction, at most half the shield ring's radius out; as the distance is drawn evenly, such
// points crowd towards the centre.
Vector3 ActiveUnit::GetRandomHullTargetLocalPosition() const {
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (holder && !holder->GetBays().empty()) {
        return CollectionExtensions::GetRandom(holder->GetBays())->GetObject().GetLocalPosition();
    }
    const Vector3 direction = Random::Rotation() * Axis::Forward;
    return direction * Random::Range(0.f, unit->GetUnitClass()->GetShieldRingRadius() * 0.5f);
}

// The break is of interest only to a tractor turret; a unit that has none among its children
// ignores it.
void ActiveUnit::OnJointBreak(float breakForce) {
    if (const auto tractor = GetComponentInChildren<ActiveTractorTurret>()) tractor->NotifyJointBroken(breakForce);
}
