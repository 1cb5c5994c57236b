#pragma once

#include "UI/ScreenBase.h"

struct CustomUnitVariant;

// Edits the equipment of a ship design.
class CreateUnitVariantComponentsScreen : public ScreenBase {
    COMPONENT(CreateUnitVariantComponentsScreen, ScreenBase)

public:
    std::shared_ptr<CustomUnitVariant> UnitVariant;
};
