#pragma once

#include "Platform/Scene/Component.h"

class Button;

// Asks "are you sure?" in place of a row of buttons, for a few seconds. What confirming does is bound in the scene.
class QuitGameConfirmPanel : public Component {
    COMPONENT(QuitGameConfirmPanel, Component)

public:
    static constexpr float OpenSeconds = 4;  // real time

    Ref<SceneObject> ButtonsRoot;
    Ref<Button> CancelButton;
    Ref<Button> ConfirmButton;
    Ref<SceneObject> ConfirmPanelRoot;
    Ref<Button> SourceButton;  // may be none

    void Open();
    void Close();

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    float expireTime = 0;
};
