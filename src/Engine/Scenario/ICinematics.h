#pragma once

#include "Platform/Scene/Ref.h"

class Component;

// What the world asks of the captioned views without the HUD that open and close a scenario. The interface provides
// it (see Port.h) and, when one ends, calls `EngineKVO::NotifyCinematicFinished`.
class ICinematics {
public:
    virtual ~ICinematics() = default;

    virtual void PlayIntro() = 0;   // the scene's name and the player's ship, with the clock stopped until it ends
    virtual void PlayEnding() = 0;  // the scenario is over: a silent view, then its end screen
    // The victory scene: a silent view under the screen that the scene brings, when it brings one.
    virtual void PlayVictory(Ref<Component> screen) = 0;

    virtual bool IsCinematicShown() const = 0;    // its screen is open, also once its captions have stopped
    virtual bool IsCinematicPlaying() const = 0;  // it has not stopped or been skipped yet
};
