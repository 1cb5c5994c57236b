/*
 * Declares the component that ties an audio source on its own object to a unit's throttle.
 */
#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class AudioSource;

// Makes the engine sound beside it follow the throttle.
class ActiveUnitThrusterAudio : public Component {
    COMPONENT(ActiveUnitThrusterAudio, Component)

public:
    void Init(Ref<ActiveUnit> owner);
    // Needs a model, a unit and its component holder, none of which it checks.
    float GetEngineThrottleValue() const;
    static float CalculateVolumeFromEngineThrottle(float engineThrottle);

protected:
    void OnUpdate() override;

private:
    Ref<ActiveUnit> activeUnit;
    Ref<AudioSource> audioSource;
};
