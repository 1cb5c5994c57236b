/*
 * Derives volume, value and health from a load's class and quantity, and removes its unit when the
 * load is used up or too old. Without a class, volume and value are 0 and the load counts as
 * empty. Age is measured from the spawn time, so that must be set before UpdateExpiry can judge
 * it.
 */
#include "Engine/Cargo/Cargo.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"

DESCRIBE(Cargo) { schema.Fields(FIELD(Quantity), FIELD(Expires), FIELD(cargoClass)); }

void Cargo::Init(Unit& owner) {
    if (!EngineKVO::Instance()) Log::Error("Engine null");
    unit = owner;
}

float Cargo::GetVolume() const { return cargoClass ? cargoClass->Volume * static_cast<float>(Quantity) : 0; }

// The product is taken in 64 bits and then limited: 3,000,000 items at 1,000 credits would
// overflow an int.
int Cargo::GetCreditsValue() const { return cargoClass ? SaturateToInt(int64_t{Quantity} * cargoClass->BasePrice) : 0; }

float Cargo::GetHealthBasedOnVolume() const {
    const GameplaySettings& settings = *GameSettings::Current().gameplaySettings;
    // The lower bound of 1 keeps even a tiny load from starting with no health.
    return Clamp(settings.CargoBaseHealth + GetVolume() * settings.CargoHealthPerVolumeUnit, 1,
                 settings.CargoMaxHealth);
}

void Cargo::SetHealthBasedOnVolume() {
    if (const Ref<DestructableUnit> hull = unit->GetDestructable()) hull->SetCurrentHealth(GetHealthBasedOnVolume());
}

void Cargo::SetSpawnTime() { spawnTime = EngineKVO::Instance()->ScenarioElapsedTime; }

float Cargo::GetLifetime() const {
    const GameplaySettings& settings = *GameSettings::Current().gameplaySettings;
    return cargoClass && cargoClass->IsOre ? settings.CargoOreLifetime : settings.CargoLifetime;
}

void Cargo::UpdateExpiry() {
    EngineKVO& engine = *EngineKVO::Instance();
    // Being watched only postpones expiry, as the age is tested again on the next call.
    if (!unit || !Expires || engine.ScenarioElapsedTime <= spawnTime + GetLifetime() || IsWatchedByPlayer()) return;
    ++engine.DebugInfo->NumCargoExpired;
    unit->SafeDestroy();
}

// Outside the active sector nothing counts as watched, not even the player's own cargo.
bool Cargo::IsWatchedByPlayer() const {
    return unit->IsInActiveSector() &&
           (unit->IsOwnedByPlayer() ||
            unit->IsNearCamera(GameSettings::Current().ExpireCargoInActiveSceneDistanceFromCamera));
}

bool Cargo::IsEmpty() const { return Quantity < 1 || !cargoClass; }

int Cargo::Collect(Ref<CargoBayComponent> target) {
    if (!target || IsEmpty()) return 0;
    // With 10 items and room for 4, 4 are moved and 6 stay. The test above also ensures that there
    // is a class to pass on.
    const int collected = std::min(Quantity, target->GetFreeSpaceFor(*cargoClass));
    target->AddToCargo(*cargoClass, collected, true);
    Quantity -= collected;
    return collected;
}

int Cargo::CollectAndDestroyIfEmpty(Ref<CargoBayComponent> target) {
    const int collected = Collect(target);
    // Runs even when nothing was collected, so a load that was already empty is removed too.
    DestroyIfEmpty();
    return collected;
}

void Cargo::DestroyIfEmpty() {
    if (IsEmpty()) unit->SafeDestroy();
}

std::string Cargo::GetFriendlyName(bool useShortName) const {
    if (IsEmpty()) return "Cargo";
    return Format("{0} ({1})", useShortName ? cargoClass->GetShortNameIfAssigned() : cargoClass->ClassName, Quantity);
}

std::string Cargo::GetEditorName() const {
    const Ref<Faction> owner = unit ? unit->GetFaction() : nullptr;
    return Format("Cargo_{0}_{1}_{2}", cargoClass ? cargoClass->ClassName : "NoClass", Quantity,
                  owner ? owner->GetShortNameElseLong() : "Abandoned");
}
