#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

// The attributes of a unit that grow with its level.
enum class UnitAttributeTypes {
    None = -1,
    TurretDamage = 0,
    TurretReloadTime = 1,
    TurretAccuracy = 2,
    ShieldRegenRate = 3,
    ShieldRestoreTime = 4,
    ShieldRestorePoints = 5,
};
ENUM_NAMES(UnitAttributeTypes, None, TurretDamage, TurretReloadTime, TurretAccuracy, ShieldRegenRate, ShieldRestoreTime,
           ShieldRestorePoints)

// How an attribute of a unit grows with its level.
struct UnitAttributeLevels {
    RECORD(UnitAttributeLevels);

    UnitAttributeTypes AttributeType = UnitAttributeTypes::None;
    float BaseValue = 0;
    float ChangePerLevel = 0;
};
