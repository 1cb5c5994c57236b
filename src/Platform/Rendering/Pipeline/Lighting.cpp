/*
 * Turns the scene's lights into the numbers that shaders need for one view. Gather takes at most
 * one directional light as the sun and collects the lamps whose reach the view sees. AddLamps then
 * ranks these, places them relative to the eye and brings them to a fixed count.
 */
#include "Platform/Rendering/Pipeline/Lighting.h"

#include <algorithm>

#include "Platform/Rendering/Light.h"
#include "Platform/Scene/Roster.h"

namespace {

Vector3 ToLightEnergy(Colour colour, float intensity = 1) {
    const Vector3 seen(colour.r, colour.g, colour.b);
    // Squaring roughly turns a screen colour into linear light: 0.5 becomes 0.25. The intensity is
    // not squared.
    return seen * seen * intensity;
}

void AddLamps(Lighting& lighting, std::vector<Ref<Light>> lamps, const View& view, int mostLamps) {
    if (lamps.empty() || mostLamps == 0) return;
    std::ranges::stable_sort(lamps, std::greater(), [&](const Ref<Light>& lamp) {
        // Strength falls with distance, more slowly for a long range: intensity 2 and range 10
        // give 2 at the lamp and 1 at 10 units away.
        return lamp->Intensity * lamp->Range / (lamp->Range + Distance(lamp->GetObject().GetPosition(), view.Position));
    });
    for (const Ref<Light>& lamp : lamps) {
        lighting.LampPlaces.emplace_back(lamp->GetObject().GetPosition() - view.Position,
                                         1 / (lamp->Range * lamp->Range));
        lighting.LampColours.emplace_back(ToLightEnergy(lamp->Colour, lamp->Intensity), 0);
    }
    // Cuts off the weakest lamps beyond the limit, or fills up with zeros: three lamps and a limit
    // of four leave one dark entry.
    lighting.LampPlaces.resize(mostLamps);
    lighting.LampColours.resize(mostLamps);
}

}  // namespace

Lighting Lighting::Gather(const View& view, LayerMask cullingMask, int mostLamps) {
    Lighting lighting;
    lighting.Scene = RenderSettings::Current();
    lighting.AmbientLight = ToLightEnergy(lighting.Scene.AmbientLight);

    Ref<Light> sun;
    std::vector<Ref<Light>> lamps;
    for (const Ref<Light>& light : Roster<Light>()) {
        // A light counts only if its mask shares a layer with the camera's.
        if ((light->CullingMask & cullingMask) == LayerMask() || light->Intensity <= 0) continue;
        if (light->Type == LightType::Directional) {
            if (!sun) sun = light;
        } else if (light->Range > 0 && view.Sees(light->GetObject().GetPosition(), light->Range)) {
            lamps.push_back(light);
        }
    }
    if (sun) {
        lighting.ToSun = -sun->GetObject().GetForward();
        lighting.SunLight = ToLightEnergy(sun->Colour, sun->Intensity);
    }
    AddLamps(lighting, std::move(lamps), view, mostLamps);
    return lighting;
}
