#pragma once

#include "Platform/Scene/Component.h"

class Light;

// What a fader does with its object once the light is out.
enum class LightIntensityFaderOption { Destroy = 0, Deactivate = 1 };
ENUM_NAMES(LightIntensityFaderOption, Destroy, Deactivate)

// Fades one quantity of the light beside it to nothing, each time it is enabled, and then removes its object.
class LightFader : public Component {
    COMPONENT(LightFader, Component)

public:
    LightIntensityFaderOption FaderOption = LightIntensityFaderOption::Destroy;
    float Duration = 3;

protected:
    void OnCreated() override;
    void OnEnabled() override { startTime = Time::Now(); }
    void OnUpdate() override;

    virtual float& GetFadedValue(Light& light) const = 0;

private:
    Ref<Light> ourLight;
    float startValue = 0;
    float startTime = 0;
};

class LightIntensityFader : public LightFader {
    COMPONENT(LightIntensityFader, LightFader)

protected:
    float& GetFadedValue(Light& light) const override;
};

class LightRangeFader : public LightFader {
    COMPONENT(LightRangeFader, LightFader)

protected:
    float& GetFadedValue(Light& light) const override;
};
