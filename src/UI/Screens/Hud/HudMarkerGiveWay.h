#pragma once

#include <vector>

#include "Platform/Scene/Component.h"

class CanvasGroup;

// Lets a HUD panel give way to the markers drawn under it. While one of the listed markers, such as the current
// target's bracket, stands under the panel, the panel fades until the marker shows through it, and comes back once the
// marker has moved on: the bracket always shows where its target is, and the panel's text stays where it was.
class HudMarkerGiveWay : public Component {
    COMPONENT(HudMarkerGiveWay, Component)

public:
    std::vector<Ref<SceneObject>> Markers;
    Ref<CanvasGroup> Group;    // the panel's own group, faded here
    float FadedAlpha = 0.25f;  // while a marker is under the panel
    float FadeRate = 6;        // alpha a real second
    float Reach = 16;          // canvas units around a marker that its badges stand in

    bool IsMarkerUnder() const;

protected:
    void OnLateUpdate() override;
};
