#pragma once

#include "Engine/Sectors/SectorTarget.h"
#include "Platform/Scene/Component.h"

class Button;
class Label;

// A button that names a position in a sector and opens its context menu.
class SectorPositionContextButton : public Component {
    COMPONENT(SectorPositionContextButton, Component)

public:
    Ref<::Button> Button;
    Ref<::Label> Label;  // may be none
    std::optional<::SectorTarget> SectorTarget;
    bool HideWhenNoTarget = true;
    bool Interactable = true;
    bool HandleClick = true;

    void SetTarget(std::optional<::SectorTarget> value);
    void Refresh();
    void RefreshIsInteractable();
    void ButtonClick();

protected:
    void OnCreated() override;
};
