#pragma once

#include "Platform/Scene/Component.h"

// Plays a queue of music tracks.
class SimpleMusicPlayer : public Component {
    COMPONENT(SimpleMusicPlayer, Component)

public:
    enum class FinishMode { Discard, Requeue };

    float GetVolume() const;
    void SetVolume(float value);
    void EnqueueTrack(const std::string& name, FinishMode finishMode, bool loop);
    void ClearQueue();
    void FadeOutIfPlaying();
    void ClearAllTracksWithFadeOut(std::optional<float> fadeOutDuration = {});
};
