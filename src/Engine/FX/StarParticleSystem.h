#pragma once

#include "Engine/FX/CustomParticles.h"

// Motes of dust around the camera that give a sense of speed: the faster it moves, the larger and brighter they are.
class StarParticleSystem : public CustomParticles {
    COMPONENT(StarParticleSystem, CustomParticles)

public:
    Vector3 BaseOffset{0, 0, 13};  // of the emitter from the camera, at rest
    float MovementOffsetMultiplier = 0.5f;
    float MoveTowardsCameraVelocityRate = 200;

    float EmitterShapeRadius = 20;
    float ParticleLifeTimeMultiplier = 0.5f;
    float MinParticleLifeTime = 1;
    float MaxParticleLifetime = 5;

    bool AutoScale = false;  // keeps the size fixed
    float maxParticleSize = 0.005f;
    float CameraMaxParticleSpeed = 10;
    float SizeLerpValue = 1;

    Colour FadedOutColor;
    Colour FadedInColor;
    float FadeParticlesSpeedThreshold = 8;

    float GetParticleStartLifeTime() const;
    float GetMaxParticleSize() const;

protected:
    void OnStarted() override;
    void UpdateField() override;

private:
    void SetParticlesAlpha();

    Vector3 camVelocity;  // smoothed
    float cameraSpeed = 0;
};

// How stars are scattered over a picture.
struct StarParameters {
    double alphaBias = 32;
    double colorBias = 0.5;
    double sizeBias = 32;
    double placementProbability = 0.98;
    float minAlpha = 0.05f;
    float maxAlpha = 0.8f;
    Colour minColor = Colour::Black;
    Colour maxColor = Colour::White;
    int minSize = 1;
    int maxSize = 4;
    int minSpacing = 2;
};
