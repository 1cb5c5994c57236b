#pragma once

#include "Platform/Scene/Component.h"

// Lets pilots abandon their badly damaged ships.
class DitchUnitModule {
public:
    void Update();
};
