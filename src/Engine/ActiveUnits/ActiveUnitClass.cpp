/*
 * Registers the tunable values of a model class and works out how far off its thrusters are drawn.
 * The thruster distances are not stored: each call looks up the pair for the quality level in
 * force and scales it by the class's own multiplier, so a change of quality shows at the next
 * call.
 */
#include "Engine/ActiveUnits/ActiveUnitClass.h"

#include "Engine/Application/GameController.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/Presentation/ThrusterDrawDistanceSetting.h"
#include "Engine/Settings/Presentation/ThrusterDrawDistanceSettings.h"
#include "Platform/Audio/AudioSource.h"

namespace {

const ThrusterDrawDistanceSetting& GetThrusterDistances() {
    const auto& levels =
        GameSettings::Current().performanceSettings->thrusterDrawDistanceSettings->QualityLevelSettings;
    // The level is clamped to the list, so with three entries a level of 5 reads entry 2 and a
    // level of -1 reads entry 0. The list must hold at least one entry, as at() throws on an empty
    // one.
    return *levels.at(Clamp(GameController::Instance()->CurrentQualityLevel, 0, static_cast<int>(levels.size()) - 1));
}

}  // namespace

DESCRIBE(ActiveUnitClass) {
    schema.Fields(FIELD(DrawDistNear), FIELD(DrawDistFar), FIELD(DamageParticlesDrawNear),
                  FIELD(DamageParticlesDrawFar), FIELD(AmbientSoundPlayNear), FIELD(AmbientSoundPlayFar),
                  FIELD(ThrusterDrawDistanceMultiplier), FIELD(DestructionAnimMaxPlayDistance),
                  FIELD(DamageFlameParticlePrefabs), FIELD(DamageSmokeParticlePrefabs), FIELD(DestructionPrefab),
                  FIELD(ShieldHitPrefab), FIELD(AmbientSounds), FIELD(DockedAmbientSounds), FIELD(HullHitAudioSource),
                  FIELD(ShieldDownAudioSource), FIELD(ShieldHitAudioSource), FIELD(ShieldUpAudioSource),
                  FIELD(MinCameraDistance), FIELD(MaxCameraDistance), FIELD(MinCameraHeight), FIELD(MaxCameraHeight),
                  FIELD(RigidBodyCreate), FIELD(RigidBodyApplyConstraints), FIELD(RigidBodyFreezeY),
                  FIELD(RigidBodyAngularDrag));
}

float ActiveUnitClass::GetThrusterDrawNear() const {
    return GetThrusterDistances().NearDrawDistance * ThrusterDrawDistanceMultiplier;
}

float ActiveUnitClass::GetThrusterDrawFar() const {
    return GetThrusterDistances().FarDrawDistance * ThrusterDrawDistanceMultiplier;
}
