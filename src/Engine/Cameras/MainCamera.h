#pragma once

#include "Platform/Scene/Component.h"

class Sector;
class ShakeModule;
class StarParticleSystem;

// Places the main camera, adding any shake. It stays where it is while no sector is active.
class MainCamera : public Component {
    COMPONENT(MainCamera, Component)

public:
    Ref<StarParticleSystem> starParticleSystem;

    // Of the application's camera; none before it exists.
    static std::optional<Vector3> FindPosition();

    void SetWorldPosition(Vector3 worldPosition);
    void SetSectorPosition(Vector3 sectorPosition);
    Vector3 GetSectorPosition() const;
    Ref<ShakeModule> GetShakeModule() const;

private:
    static Ref<Sector> FindActiveSector();
};

// A shake that dies away. It is enabled only while it lasts.
class ShakeModule : public Component {
    COMPONENT(ShakeModule, Component)

public:
    Vector3 CurrentOffset;
    float MaxMagnitude = 2;
    float MinMoveRate = 0.5f;
    float MaxMoveRate = 1;
    float MinShakeTime = 0.1f;  // between changes of direction
    float MaxShakeTime = 0.2f;

    void StartShake(float duration, float magnitude);

protected:
    void OnUpdate() override;

private:
    void ChooseOffset();

    Vector3 desiredOffset;
    float currentMagnitude = 0;
    float moveRate = 1;
    float nextShakeTime = 0;
    float shakeStartTime = 0;
    float shakeEndTime = 0;
};
