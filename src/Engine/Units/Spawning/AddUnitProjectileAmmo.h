#pragma once

#include "Platform/Scene/Component.h"

class UnitComponentHolder;

// Gives a new unit the default ammunition of its guns, once.
class AddUnitProjectileAmmo : public Component {
    COMPONENT(AddUnitProjectileAmmo, Component)

public:
    bool AutoApply = false;
    float CountMultiplier = 1;
    bool IgnoreBayCapacity = true;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<UnitComponentHolder> unitComponents;
};
