#pragma once

#include "UI/ScreenBase.h"

struct CustomUnitVariant;

// Edits the cargo of a ship design.
class CreateUnitVariantCargoScreen : public ScreenBase {
    COMPONENT(CreateUnitVariantCargoScreen, ScreenBase)

public:
    std::shared_ptr<CustomUnitVariant> customUnitVariant;
};
