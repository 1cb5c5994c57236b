#pragma once

#include "Common/Units/ShieldDamageType.h"
#include "Platform/Scene/Component.h"

class ShieldHitInfo;

// One hit, before any multiplier.
struct DamageType {
    RECORD(DamageType);

    float Damage = 0;
    float MiningDamage = 0;
    ShieldDamageType shieldDamageType = ShieldDamageType::Normal;
    float ComponentDamageMultiplier = 1;
};

// What a hit did to a unit.
struct UnitDamageInfo {
    Ref<ShieldHitInfo> shieldHitInfo;  // the ripple shown for it, if any
    float ShieldDamage = 0;
    float HullDamage = 0;
    bool AnyShieldDepleted = false;
};
