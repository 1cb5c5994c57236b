#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"
#include "UI/ScreenBase.h"

class Button;
class Label;
class Unit;

// A button that shows how many ships a unit has docked, and opens the list of them.
class DockingBayButtonController : public Component {
    COMPONENT(DockingBayButtonController, Component)

public:
    ScreenDeactivateType ButtonDeactivateType = ScreenDeactivateType::Disable;
    Ref<::Button> Button;
    Ref<::Unit> unit;
    Ref<Label> DockedShipsLabelObsolete, DockedShipsLabel;

    void Refresh();
    void Reset();
    bool ShouldButtonBeEnabled() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override { Refresh(); }

private:
    Ref<Label> GetLabel() const { return DockedShipsLabel ? DockedShipsLabel : DockedShipsLabelObsolete; }
    void Click();

    int oldDockedShipsCount = -1;
};
