#pragma once

#include "UI/ScreenBase.h"

struct CustomUnitVariant;

// Edits a ship design.
class CreateUnitVariantScreen : public ScreenBase {
    COMPONENT(CreateUnitVariantScreen, ScreenBase)

public:
    std::shared_ptr<CustomUnitVariant> customUnitVariant;
    bool IsItemDirty = false;
    std::string OriginalUnitVariantFileName;

    void CacheOriginalVariant();
};
