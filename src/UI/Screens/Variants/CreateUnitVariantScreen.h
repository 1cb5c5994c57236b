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
    bool TransientVariant = false;  // a design for one purchase: not saved, not renamed, left without a question

    void CacheOriginalVariant();
};
