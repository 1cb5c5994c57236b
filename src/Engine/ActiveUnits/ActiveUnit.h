#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnitClass;
class ActiveUnitShip;
class ActiveUnitThrusterAudio;
class AnimatedUnitExplosion;
class EngineKVO;
class Faction;
class MeshRenderer;
class Rigidbody;
class Unit;
class UnitDamageParticlesInfo;

struct AmbientSound;

// How a unit's model is drawn: solid, or blended while it fades.
enum class ActiveUnitRenderMode { Opaque = 0, Fade = 1 };

// The root of a unit's model in the active sector. It knows how far off the camera is, and from that decides what
// is drawn, heard and solid. A copy with no unit is only scenery.
class ActiveUnit : public Component {
    COMPONENT(ActiveUnit, Component)

public:
    Ref<ActiveUnitClass> activeUnitClass;
    Ref<SceneObject> CommsDialogPositioner;  // where the camera frames the unit from during a call
    Ref<AnimatedUnitExplosion> DestructionAnimGameObject;
    std::vector<Ref<SceneObject>> DrawRangeObjects;  // active only within draw range

    // The fade renderers take over from the normal ones while the unit is cloaked or being built.
    bool LevelOfDetail = false;  // whether the lists are used, or the single renderers
    Ref<MeshRenderer> UnitRenderer;
    std::vector<Ref<MeshRenderer>> UnitRenderers;
    Ref<MeshRenderer> CloakRenderer;
    std::vector<Ref<MeshRenderer>> CloakRenderers;
    Ref<MeshRenderer> CloakOutlineRenderer;  // the list is used when this is none
    std::vector<Ref<MeshRenderer>> CloakOutlineRenderers;
    Colour CloakDrawColor = Colour::White;

    Event<ActiveUnit&> DrawDistanceChangedImmediate;

    // Life
    void Init();
    void SafeDestroy();
    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value);
    Ref<EngineKVO> GetEngine() const;
    Ref<Rigidbody> GetUnitRigidBody() const;
    Ref<ActiveUnitShip> GetActiveUnitShip() const { return activeUnitShip; }
    void SetActiveUnitShip(Ref<ActiveUnitShip> value) { activeUnitShip = value; }

    // Visibility. The distance is horizontal, and MaxFloat until first measured.
    float GetLastDistanceFromCamera() const { return lastDistanceFromCamera; }
    bool HasMeasuredCameraDistance() const { return lastDistanceFromCamera != MaxFloat; }
    // Within the near distance, or, if it already was, still within the far one.
    bool IsWithinBand(bool wasWithin, float nearDistance, float farDistance) const;
    bool IsInDrawRange() const { return inDrawRange; }
    bool ShouldEffectsBeDrawn() const { return shouldEffectsBeDrawn; }  // as of the last range check
    bool GetShouldEffectsBeDrawn() const;                               // as of now
    void UpdateVisibility(bool immediate);
    void UpdateFxVisibility();
    void UpdateCameraDistance();
    // An effect that is out of range has nothing to do until the distance or the visibility above is measured again:
    // it rests from the frame until then. Effects far from the camera are most of a battle's, and visiting each of
    // them every frame only to find it still out of range costs more than anything they draw.
    void RestUntilRangeCheck(Component& effect);

    // Fading
    ActiveUnitRenderMode GetActiveUnitRenderMode() const { return activeUnitRenderMode; }
    void SetActiveUnitRenderMode(ActiveUnitRenderMode value);
    void SetFadeAlpha(float alpha);
    Colour CalculateCloakColor(float alpha) const { return CloakDrawColor.WithAlpha(alpha); }

    // Damage and death
    const std::vector<Ref<UnitDamageParticlesInfo>>& GetDamageParticlesInfo() const { return damageParticlesInfo; }
    void AddDamageParticlesInfo(UnitDamageParticlesInfo& effect);
    void CreateDamageParticles(float damage);
    void OnUnitDestroyed();
    Ref<AnimatedUnitExplosion> RequestAnimatedExplosion();
    Ref<AnimatedUnitExplosion> StartDeathAnimation();
    // False once the animation has ended, even if the pool has since handed it to another wreck.
    bool IsDeathAnimationPlaying() const;

    // Motion and aim
    void PropelFromWormhole();
    float GetEffectiveThrottle() const;
    float GetCurrentTurn() const;
    Vector3 GetRandomHullTargetLocalPosition() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void UpdateInCameraRangeChanged();
    void SetDrawObjectsActive();
    void UpdateAdaptiveCollisionColliders();
    bool MayBeSolid(bool isSolid);  // near the camera; asked of a ship and a station whose hulls overlap
    void UpdateRenderMode();
    void ApplyRenderMode();
    std::vector<Ref<MeshRenderer>> GetFadeRenderers() const;
    void SetCloakOutlineRendererEnabled(bool enabled);
    bool ShouldShowCloakOutline() const;
    void UpdateFadeMaterial();
    void UpdateFadeForConstructionProgressValue(float constructionProgress);
    void PlayAmbientSounds();
    void RecycleAmbientSounds();
    int CountActiveDamageParticles() const;
    Ref<UnitDamageParticlesInfo> GetInactiveDamageParticles() const;
    void StopTurning();
    void OnJointBreak(float breakForce);

    Ref<Unit> unit;
    Ref<ActiveUnitShip> activeUnitShip;
    std::vector<Ref<ActiveUnitThrusterAudio>> activeUnitThrusterAudios;
    std::vector<Ref<UnitDamageParticlesInfo>> damageParticlesInfo;
    std::vector<std::shared_ptr<AmbientSound>> ambientSounds;
    std::vector<Ref<Component>> effectsRestingUntilRangeCheck;
    Ref<Unit> stationWaitingToTurnSolid;  // round this ship, which gives way at its next look
    ActiveUnitRenderMode activeUnitRenderMode = ActiveUnitRenderMode::Opaque;
    float lastDistanceFromCamera = MaxFloat;
    float nextCameraDistanceChk = 0;      // real time
    float nextDamageParticlesGen = 0.1f;  // the share of the hull to lose before the next fire
    bool shouldEffectsBeDrawn = false;
    bool inAudioRange = false;
    bool inDrawRange = false;
};
