#pragma once

#include "UI/ScreenBase.h"

class ProjectileTurretClass;

// The ammunition that a launcher takes.
class CompatibleProjectilesScreen : public ScreenBase {
    COMPONENT(CompatibleProjectilesScreen, ScreenBase)

public:
    Ref<ProjectileTurretClass> turretClass;
};
