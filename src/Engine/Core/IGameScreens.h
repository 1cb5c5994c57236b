#pragma once

class EngineKVO;

// The screens that show a running game. The engine asks for them once it has started, and the interface keeps them
// ready, hidden, until the game ends, when they close with it at once. Once they have loaded, the application provides
// the ports that those screens answer, such as the comms screen's and the HUD's.
class IGameScreens {
public:
    virtual ~IGameScreens() = default;
    virtual void LoadScreens(EngineKVO& engine) = 0;  // throws when a screen has no template
    // Every screen that shows the engine stops now: a load destroys it in the middle of a frame.
    virtual void CloseScreens(EngineKVO& engine) = 0;
};
