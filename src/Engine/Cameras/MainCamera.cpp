/*
 * Positions given in sector or world coordinates meet in SetWorldPosition, which adds the shake
 * offset before placing the object. ShakeModule updates that offset separately, easing it towards
 * random targets that weaken as the shake runs out. GetSectorPosition needs an active sector,
 * while the setters do nothing without one.
 */
#include "Engine/Cameras/MainCamera.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/StarParticleSystem.h"
#include "Engine/Sectors/Sector.h"
#include "Math/Random.h"
#include "Platform/Rendering/Camera.h"

DESCRIBE(MainCamera) { schema.Fields(FIELD(starParticleSystem)); }

std::optional<Vector3> MainCamera::FindPosition() {
    const Ref<GameController> controller = GameController::Instance();
    if (!controller || !controller->GetMainCamera()) return std::nullopt;
    return controller->GetMainCamera()->GetObject().GetPosition();
}

void MainCamera::SetWorldPosition(Vector3 worldPosition) {
    if (!FindActiveSector()) return;
    const Ref<ShakeModule> shake = GetShakeModule();
    // The offset is left out while time is stopped, so a paused camera sits exactly where it is
    // put.
    GetObject().SetPosition(shake && Time::GetScale() > 0 ? worldPosition + shake->CurrentOffset : worldPosition);
}

void MainCamera::SetSectorPosition(Vector3 sectorPosition) {
    if (const Ref<Sector> sector = FindActiveSector()) SetWorldPosition(sector->ToWorldPosition(sectorPosition));
}

Vector3 MainCamera::GetSectorPosition() const { return FindActiveSector()->ToLocalPosition(GetObject().GetPosition()); }

Ref<ShakeModule> MainCamera::GetShakeModule() const { return GetComponent<ShakeModule>(); }

Ref<Sector> MainCamera::FindActiveSector() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetActiveSector() : Ref<Sector>();
}

DESCRIBE(ShakeModule) {
    schema.Fields(FIELD(MaxMagnitude), FIELD(MinMoveRate), FIELD(MaxMoveRate), FIELD(MinShakeTime),
                  FIELD(MaxShakeTime));
}

void ShakeModule::StartShake(float duration, float magnitude) {
    currentMagnitude = Clamp(magnitude, 0, MaxMagnitude);
    shakeStartTime = Time::Now();
    shakeEndTime = shakeStartTime + duration;
    SetEnabled(true);
}

void ShakeModule::OnUpdate() {
    if (Time::Now() > shakeEndTime) {
        // SetWorldPosition reads the offset without asking whether the module is enabled, so a
        // leftover would displace the camera for good.
        CurrentOffset = {};
        return SetEnabled(false);
    }
    if (Time::Now() > nextShakeTime) ChooseOffset();
    CurrentOffset = Lerp(CurrentOffset, desiredOffset, moveRate * Time::Delta());
}

void ShakeModule::ChooseOffset() {
    nextShakeTime = Time::Now() + Random::Range(MinShakeTime, MaxShakeTime);
    // The reversed bounds make strength fall from full to 0. For magnitude 2 between times 10 and
    // 14, time 11 gives 0.75 of it, or 1.5.
    const float strength = currentMagnitude * InverseLerp(shakeEndTime, shakeStartTime, Time::Now());
    const Vector3 direction = Random::Rotation() * -Axis::Forward;
    desiredOffset = direction * (strength * Random::Value());
    moveRate = Random::Range(MinMoveRate, MaxMoveRate);
}
