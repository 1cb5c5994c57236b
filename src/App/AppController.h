#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

class UIController;

// The application above the engine and the interface. It stands beside the game controller for the whole run,
// builds the interface when the game starts, and once the interface has started connects it to the engine (Ports.h).
class AppController : public Component {
    COMPONENT(AppController, Component)

public:
    static Ref<AppController> Instance();

    Ref<UIController> GetUIController() const { return uiController; }  // none until the interface has started

protected:
    void OnCreated() override;

private:
    Routine LoadUIController();

    Ref<UIController> uiController;
};
