#pragma once

#include <vector>

#include "Platform/Scene/Component.h"

class Button;
class ComponentBay;
class ComponentClass;
class Toggle;
class Unit;

// Refits every bay of a weapon's type on the player's unit or the HUD's target, free and without fitting rules.
class UpgradeUnitOptions : public Component {
    COMPONENT(UpgradeUnitOptions, Component)

public:
    Ref<Button> CustomUpgradeButton;
    Ref<Toggle> TargetLocalUnitToggle;
    Ref<Toggle> TargetCurrentTargetToggle;  // the other half of the pair; nothing reads it
    Ref<Button> ButtonPrefab;
    Ref<SceneObject> UpgradeButtonsRoot;
    Ref<Toggle> AutoAddAmmoToggle;

    Ref<Unit> GetTargetUnit() const;
    void UpgradeUnit(ComponentClass& componentClass);
    void CustomUpgradeButtonClick();
    static std::vector<Ref<ComponentBay>> FindBaysForComponentClass(const Unit& unit,
                                                                    const ComponentClass& componentClass);
    static std::vector<Ref<ComponentClass>> GetOfferedClasses();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    std::vector<Ref<Button>> upgradeButtons;
};
