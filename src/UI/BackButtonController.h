#pragma once

#include "Platform/Scene/Component.h"

class Button;

// Makes the shared back button go back. The navigator decides when it shows.
class BackButtonController : public Component {
    COMPONENT(BackButtonController, Component)

public:
    Ref<Button> button;  // the one on this object when none

    void ButtonClick() const;

protected:
    void OnCreated() override;
};
