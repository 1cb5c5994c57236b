#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

class ScenarioLoaderUI;
class UIController;

// The application above the engine and the interface. It stands beside the game controller for the whole run,
// builds the interface when the game starts, and connects the engine's ports to what answers them (Ports.h): the
// scenario loader at once, the interface once it has started.
class AppController : public Component {
    COMPONENT(AppController, Component)

public:
    Ref<ScenarioLoaderUI> ScenarioLoader;

    static Ref<AppController> Instance();

    Ref<UIController> GetUIController() const { return uiController; }  // none until the interface has started

protected:
    void OnCreated() override;

private:
    Routine LoadUIController();

    Ref<UIController> uiController;
};
