/*
 * Turns hits into capture attempts by way of a queue. ConsiderForCapture adds a hit if the unit's
 * capture cooldown has run out, and Update takes one entry per call, so a burst of hits is settled
 * over as many calls.
 */
#include "Engine/Core/Modules/UnitCaptureModule.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Math/Random.h"

bool UnitCaptureModule::CanUnitBeCapturedBy(Ref<Unit> unit, Ref<Faction> faction) {
    constexpr float CrippledHealth = 0.25f;
    const Ref<ScenarioOptions> options = EngineKVO::Instance()->GetWorld()->GetScenarioOptions();
    // Null and destroyed units must be ruled out first, because the tests below dereference the
    // unit.
    if (!options || !options->AllowStationCapture || !unit || unit->IsDestroyed() || !faction) return false;
    if (!UnitExtensions::IsStation(*unit) || UnitExtensions::IsMinorStation(*unit) ||
        unit->IsUnderConstructionOrDismantling())
        return false;
    return unit->GetDestructable()->GetHealthNormalized() <= CrippledHealth && unit->GetFaction() != faction &&
           unit->GetUnitClass()->CaptureLikelihood > 0;
}

void UnitCaptureModule::ConsiderForCapture(Unit& unit, Faction& faction, float damage) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (holder && holder->GetCaptureCooldownTime() <= EngineKVO::Instance()->ScenarioElapsedTime)
        captureQueue.push({unit, faction, damage});
}

void UnitCaptureModule::Update() {
    constexpr float MostDamageThatCounts = 100;
    if (captureQueue.empty()) return;
    const auto [unit, faction, damage] = captureQueue.front();
    captureQueue.pop();
    // The entry may have waited in the queue, so health and owner are judged as they are now, not
    // as they were at the hit.
    if (!CanUnitBeCapturedBy(unit, faction)) return;

    // With a likelihood of 0.002 and a multiplier of 1, 50 damage gives a chance of 0.1, and 100
    // or more gives 0.2.
    const float chance = std::min(damage, MostDamageThatCounts) * unit->GetUnitClass()->CaptureLikelihood *
                         GameSettings::Current().gameplaySettings->CaptureProbabilityMultiplier;
    if (Random::Value() < chance && faction->RequestCapture(*unit)) faction->CaptureUnit(*unit, false);
}
