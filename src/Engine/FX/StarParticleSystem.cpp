/*
 * Tunes a particle emitter to the camera's motion. UpdateField first smooths the camera's velocity
 * and stores its length, and the lifetime, size and tint are then derived from that stored speed,
 * so it must be set before the helpers run. The emitter starts hidden and is shown while the speed
 * is above zero.
 */
#include "Engine/FX/StarParticleSystem.h"

#include "Engine/Application/GameController.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/ParticleEmitter.h"

DESCRIBE(StarParticleSystem) {
    schema.Fields(FIELD(BaseOffset), FIELD(MovementOffsetMultiplier), FIELD(MoveTowardsCameraVelocityRate),
                  FIELD(EmitterShapeRadius), FIELD(ParticleLifeTimeMultiplier), FIELD(MinParticleLifeTime),
                  FIELD(MaxParticleLifetime), FIELD(AutoScale), FIELD(maxParticleSize), FIELD(CameraMaxParticleSpeed),
                  FIELD(SizeLerpValue), FIELD(FadedOutColor), FIELD(FadedInColor), FIELD(FadeParticlesSpeedThreshold));
}

float StarParticleSystem::GetParticleStartLifeTime() const {
    // Guards the division below.
    if (cameraSpeed == 0) return MaxParticleLifetime;
    // The time falls as speed rises. With the defaults it is 10 / speed: 2.5 seconds at speed 4,
    // while speed 1 is capped at 5 and speed 20 is raised to 1.
    return Clamp(ParticleLifeTimeMultiplier * EmitterShapeRadius / cameraSpeed, MinParticleLifeTime,
                 MaxParticleLifetime);
}

float StarParticleSystem::GetMaxParticleSize() const {
    if (AutoScale) return maxParticleSize;
    const float target = maxParticleSize * Clamp01(cameraSpeed / CameraMaxParticleSpeed);
    // Eases from the emitter's present size, so the result depends on the previous update and is
    // not a pure function of speed.
    return Lerp(ParticleSystem->MaxScreenSize, target, SizeLerpValue * Time::Delta());
}

void StarParticleSystem::OnStarted() {
    ParticleSystem->MaxScreenSize = AutoScale ? 0 : maxParticleSize;
    ParticleSystem->Visible = false;
}

void StarParticleSystem::UpdateField() {
    const GameController& controller = *GameController::Instance();
    camVelocity =
        MoveTowards(camVelocity, controller.GetMainCameraVelocity(), Time::Delta() * MoveTowardsCameraVelocityRate);
    cameraSpeed = Length(camVelocity);

    ParticleSystem->StartLifetime = GetParticleStartLifeTime();
    ParticleSystem->MaxScreenSize = GetMaxParticleSize();
    ParticleSystem->Visible = cameraSpeed > 0;
    SetParticlesAlpha();
    if (cameraSpeed == 0) return;
    // The emitter's position is local, so the velocity is turned into the camera's frame first.
    // Flying straight ahead at 10 puts the emitter at a depth of 13 + 5 = 18 by default.
    const Vector3 travel = controller.GetMainCamera()->GetObject().InverseTransformDirection(camVelocity);
    ParticleSystem->GetObject().SetLocalPosition(BaseOffset + travel * MovementOffsetMultiplier);
}

void StarParticleSystem::SetParticlesAlpha() {
    ParticleSystem->Tint = Lerp(FadedOutColor, FadedInColor, cameraSpeed / FadeParticlesSpeedThreshold);
}
