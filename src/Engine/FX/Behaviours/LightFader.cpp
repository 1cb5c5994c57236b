/*
 * Fades a light through a reference to one of its fields, which the subclass picks.
 */
#include "Engine/FX/Behaviours/LightFader.h"

#include "Platform/Rendering/Light.h"

DESCRIBE(LightFader) { schema.Fields(FIELD(FaderOption), FIELD(Duration)); }
DESCRIBE(LightIntensityFader) {}
DESCRIBE(LightRangeFader) {}

void LightFader::OnCreated() {
    ourLight = GetComponent<Light>();
    // Read only once, so a light that is deactivated and enabled again fades from its full value,
    // not from what the last fade left.
    startValue = GetFadedValue(*ourLight);
}

void LightFader::OnUpdate() {
    const float elapsed = Time::Now() - startTime;
    if (elapsed <= Duration)
        GetFadedValue(*ourLight) = Lerp(startValue, 0, elapsed / Duration);
    else if (FaderOption == LightIntensityFaderOption::Deactivate)
        GetObject().SetActive(false);
    else
        Destroy(GetObject());
}

float& LightIntensityFader::GetFadedValue(Light& light) const { return light.Intensity; }

float& LightRangeFader::GetFadedValue(Light& light) const { return light.Range; }
