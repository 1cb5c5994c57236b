/*
 * Keeps a unit mended by alternating between two modes. While nothing is known to be damaged, Tick
 * looks the unit over at intervals; once it finds damage, requiresRepair stays set and AutoRepair
 * runs on each Tick until it reports nothing left to mend. The return value tells the holder when
 * the next look is due.
 */
#include "Engine/Units/AutoRepairUnit.h"

#include <limits>

#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/AutoRepairSettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitComponentHolderExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

constexpr float AutoRepairCheckInterval = 10;

}  // namespace

DESCRIBE(AutoRepairUnit) {}

void AutoRepairUnit::Init(Unit& owner) { unit = owner; }

float AutoRepairUnit::Tick(float elapsedTime) {
    if (requiresRepair) {
        requiresRepair = AutoRepair(elapsedTime);
    } else if (Time::Now() > nextCheckRequiresRepair) {
        requiresRepair = UnitExtensions::IsHullDamaged(*unit) ||
                         UnitComponentHolderExtensions::AnyComponentDamaged(*unit->GetComponents());
        // With an interval of 10, a look at time 50 that finds nothing lets the holder leave this
        // unit alone until 60.
        nextCheckRequiresRepair = Time::Now() + AutoRepairCheckInterval;
    }
    return requiresRepair ? -std::numeric_limits<float>::infinity() : nextCheckRequiresRepair;
}

bool AutoRepairUnit::AutoRepair(float deltaTime) {
    const AutoRepairSettings& settings = *GameSettings::Current().autoRepairSettings;
    if (DestructableUnit& hull = *unit->GetDestructable(); hull.GetTotalHullDamage() > 0) {
        hull.SetCurrentHealth(hull.GetCurrentHealth() + settings.AutoRepairHealthPointsRestored * deltaTime);
        // A step can overshoot the maximum, so the hull is cut back to it. Equipment waits for a
        // later tick, even when this step finished the hull.
        hull.ClampHealth();
        return true;
    }

    bool repairedAny = false;
    for (const Ref<ComponentBase>& component : unit->GetComponents()->GetUnitComponents()) {
        if (component->GetHealthNormalized() >= 1) continue;
        component->SetHealthPoints(component->GetHealthPoints() +
                                   settings.AutoRepairComponentHealthPointsRestored * deltaTime);
        repairedAny = true;
    }
    return repairedAny;
}
