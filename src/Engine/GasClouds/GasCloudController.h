#pragma once

#include "Platform/Scene/Component.h"

class ActiveGasCloud;
class ActiveUnitGasCloud;
class GasCloudData;
class EngineKVO;

// The scene's light and weather. It follows the camera into and out of gas clouds, blending the fog, sky and light
// between theirs and the sector's, and turns the sun once a day.
class GasCloudController : public Component {
    COMPONENT(GasCloudController, Component)

public:
    // Outside clouds
    bool DefaultFogOn = false;
    float DefaultFogStart = 1000;
    float DefaultFogEnd = 4000;
    bool HasDefaultFogColor = false;
    Colour DefaultFogColor = Colour::White;

    float TintBlendRate = 1;  // a second
    float FogBlendRate = 1;
    bool UseRealTime = true;

    // What a full blend shows
    std::optional<Colour> SkyOverlayColor;
    bool FogDesiredOn = false;
    float FogDesiredStart = 0;
    float FogDesiredEnd = 0;
    Colour FogDesiredColor;

    void Init();
    void UpdateImmediate();  // after a jump of the camera
    void ClearGasCloud();
    Ref<ActiveUnitGasCloud> GetCurrentGasCloud() const { return currentActiveUnitGasCloud; }
    void SetDesiredLook(const GasCloudData& data);
    void SetBlend(float blend);  // 0 is the sector's look, 1 the cloud's

    bool GetDesiredFogOn() const;
    float GetDesiredFogStart() const;
    float GetDesiredFogEnd() const;
    std::optional<Colour> GetDesiredFogColor() const;

protected:
    void OnUpdate() override;

private:
    Ref<ActiveUnitGasCloud> GetCameraGasCloud() const;
    bool ChangeCurrentGasCloud(Ref<ActiveUnitGasCloud> cloud);  // true if it looks different
    void SetNewGasCloud(Ref<ActiveUnitGasCloud> cloud);
    void SetNewGasCloudImmediate(Ref<ActiveUnitGasCloud> cloud);
    void CreateInsideEffect(ActiveUnitGasCloud& cloud);
    void DestroyInsideEffect();
    Ref<GasCloudData> GetInsideLook() const;

    void MoveToBlend(float desired);
    void ApplyBlend();
    void ApplyFogBlend();
    void MoveLightTowardsDesired(float fraction);
    void TurnSun();
    std::optional<Colour> GetDesiredAmbientLight() const;
    std::optional<Colour> GetDesiredDirectionLightColor() const;
    float GetDeltaTime() const;

    Ref<EngineKVO> engine;
    Ref<ActiveUnitGasCloud> currentActiveUnitGasCloud;
    Ref<ActiveGasCloud> activeGasCloud;
    float currentTintBlend = 0;
    float currentFogBlend = 0;
    std::optional<float> sunPitch;
};
