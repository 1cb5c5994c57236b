#pragma once

#include <optional>

// The two fades that cover a cut: the short one of a change of view, and the flash that ends a wormhole jump.
enum class ViewFade { Short, SceneTransition };

// What the engine asks of the interface that shows its game: which screens follow the player's situation, and how a
// cut is covered. The interface provides it (see Port.h); a world without one runs on unseen.
class IGameView {
public:
    virtual ~IGameView() = default;

    // The player's situation changed: he docked or undocked, changed unit, arrived from a jump or a cinematic ended.
    // The view that fits shows, unless he is asleep: the HUD when he can fly, the docked view otherwise, the end
    // screen once the scenario is over.
    virtual void ShowPlayerSituation() = 0;
    virtual bool IsHypersleepShown() const = 0;  // the player sleeps through time, and the view waits until he wakes

    // A cut (a jump, a change of unit) closes every open screen; one that holds the game paused knows the time scale
    // it would go back to.
    virtual void ClearScreens() = 0;
    virtual std::optional<float> GetPausedTimeScale() const = 0;
    virtual float GetRealSecondsSinceScreenChange() const = 0;  // how long the view has settled, in real seconds
    virtual void Fade(ViewFade fade) = 0;

    virtual void ShowSaving() = 0;  // a save is being written
};
