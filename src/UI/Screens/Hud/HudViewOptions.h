#pragma once

#include "Platform/Scene/Component.h"

class Toggle;

// A window of eight toggles that hide groups of the HUD to clear the view. Each is a stored player option, applied
// at once and whenever the HUD's preferences are applied.
class HudViewOptions : public Component {
    COMPONENT(HudViewOptions, Component)

public:
    Ref<SceneObject> ModalWindow;
    Ref<Toggle> ShowStatusBarToggle, ShowComponentsToggle, ShowTargetPanelToggle, ShowTargetsToggle, ShowControlsToggle,
        ShowDialogToggle, ShowIndicatorsToggle, ShowTargetIndicatorsToggle;

    void ApplyPlayerPrefs();
    void RefreshControls();
    void ToggleWindow();

protected:
    void OnCreated() override;
};
