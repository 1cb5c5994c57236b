#pragma once

#include <vector>

#include "Platform/Scene/Component.h"

class Button;
class Unit;

// A button that moves cargo between a unit and the others of its faction docked in the same tree: straight to the
// transfer screen when the only one is the unit's dock, else through a picker.
class DynamicCargoTransferButtonController : public Component {
    COMPONENT(DynamicCargoTransferButtonController, Component)

public:
    Ref<Unit> TransferringUnit;

    void Refresh();
    bool ShouldShowCargoTransferButton() const;
    void OnClick();

    // Same-faction units of the transferring unit's docking tree, root first and depth first, never the unit itself.
    static std::vector<Ref<Unit>> GetCargoTransferTargetUnits(const Unit& transferringUnit);
    static void FindTransferTargetUnits(const Unit& transferringUnit, const Unit& unitToSearch,
                                        std::vector<Ref<Unit>>& targetList);

protected:
    void OnCreated() override;

private:
    Ref<Button> button;
};
