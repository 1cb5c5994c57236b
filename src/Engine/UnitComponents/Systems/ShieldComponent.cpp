/*
 * Tracks the points of six shield facings and brings them back over time. Changes to a facing go
 * through SetShieldsPoints, which clamps the value, starts the restore delay of an empty facing
 * and refreshes the cached total. That refresh also asks for recharging while points are missing.
 * RechargeTick then works in steps of a few seconds: weakened facings regenerate for energy, and
 * empty ones return once their delay has passed.
 */
#include "Engine/UnitComponents/Systems/ShieldComponent.h"

#include <numeric>

#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/ComponentDamageEffectSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

namespace {

constexpr float TimeBetweenShieldUpdates = 3;  // seconds

}  // namespace

DESCRIBE(ShieldComponent) {}

Ref<ShieldClass> ShieldComponent::GetShieldClass() const { return GetClassAs<ShieldClass>(); }

float ShieldComponent::GetCapacity(int index) const { return GetShieldClass()->Capacities.at(index); }

float ShieldComponent::GetShieldPointNormalized(int index) const {
    const float capacity = GetCapacity(index);
    // A facing without a shield has capacity 0 and reads as 0 instead of dividing by it.
    return capacity > 0 ? GetShieldPoints(index) / capacity : 0;
}

void ShieldComponent::SetShieldsPoints(int index, float shieldPoints) {
    // The result stays within 0 and the capacity. at() throws on a bad index before the unchecked
    // write in the next line is reached.
    currentShieldPoints.at(index) = std::max(std::min(shieldPoints, GetCapacity(index)), 0.f);
    // Setting an already empty facing to 0 again restarts its delay, so hits on a downed shield
    // put off its return.
    if (IsShieldDepleted(index)) shieldPointRestoreTimes[index] = CalculateShieldRestoreTime(index);
    UpdateCurrentTotalShieldPoints();
}

void ShieldComponent::ChangeShieldPoints(int index, float charge) {
    SetShieldsPoints(index, GetShieldPoints(index) + charge);
}

void ShieldComponent::SetNormalizedShieldPoints(int index, float value) {
    SetShieldsPoints(index, GetCapacity(index) * value);
}

void ShieldComponent::RechargeFull(int index) { SetShieldsPoints(index, GetCapacity(index)); }

void ShieldComponent::DepleteShield(int index) { SetShieldsPoints(index, 0); }

void ShieldComponent::RestoreShield(int index) {
    // Does nothing for a facing that has no shield or still has points. The delay is not checked
    // here but in RestoreDepletedShields.
    if (GetCapacity(index) <= 0 || !IsShieldDepleted(index)) return;
    // With a normalized value of 0.2, a capacity of 100 and a multiplier of 1, the facing comes
    // back with 20 points.
    SetShieldsPoints(index, GameSettings::Current().ShieldRestoreNormalizedValue * GetCapacity(index) *
                                GetShieldClass()->ShieldRestoreMultiplier);
    if (GetUnit()->IsActiveInEngine()) GetUnitComponents()->PlayShieldsUpAudio();
}

// Returns a moment on the game clock, not a duration. With delays of 10 and 30 seconds and a
// reference capacity of 1000, a facing of 500 returns 20 seconds from now.
float ShieldComponent::CalculateShieldRestoreTime(int index) const {
    const float capacity = GetCapacity(index);
    if (capacity <= 0) return 0;
    const GameSettings& settings = GameSettings::Current();
    return Time::Now() + Lerp(settings.MinShieldRestoreDelay, settings.MaxShieldRestoreDelay,
                              capacity / settings.MaxShieldRestoreDelayValue);
}

float ShieldComponent::GetTotalCapacity() const { return GetShieldClass()->CalculateTotalCapacity(); }

float ShieldComponent::GetNormalizedShieldCharge() const {
    const float capacity = GetTotalCapacity();
    return capacity > 0 ? currentTotalShieldPoints / capacity : 0;
}

void ShieldComponent::RechargeAllFull() {
    for (int index = 0; index < FacingCount; ++index) RechargeFull(index);
}

void ShieldComponent::DepleteAllShields() {
    for (int index = 0; index < FacingCount; ++index) DepleteShield(index);
}

void ShieldComponent::UpdateCurrentTotalShieldPoints() {
    // Summed afresh instead of adjusted by the change, so rounding errors do not build up.
    currentTotalShieldPoints = std::accumulate(currentShieldPoints.begin(), currentShieldPoints.end(), 0.f);
    if (!IsAnyShieldDamaged()) return;
    RequestRecharge();
    if (const Ref<UnitComponentHolder> holder = GetUnitComponents()) holder->SetAnyShieldRequiresRecharge(true);
}

void ShieldComponent::RechargeTick(float) {
    if (!GetFaction()) return;
    const float now = Time::Now();
    // The first tick only starts the clock; otherwise the time since 0 would count as regeneration
    // time.
    if (lastShieldUpdateTime == 0) lastShieldUpdateTime = now;
    // With ticks at 10, 11, 12, 13 and 14 seconds, the first update comes at 14, since a gap of
    // exactly 3 is not enough, and covers 4 seconds.
    if (now - lastShieldUpdateTime <= TimeBetweenShieldUpdates) return;

    // Regeneration runs before restoring, so a facing that has just come back gains nothing for
    // the time it was down.
    RegenerateShields(now - lastShieldUpdateTime);
    RestoreDepletedShields();
    lastShieldUpdateTime = now;
}

void ShieldComponent::RegenerateShields(float elapsedTime) {
    const GameSettings& settings = GameSettings::Current();
    const ShieldClass& shieldClass = *GetShieldClass();
    const float efficiency = GetEfficiency(settings.componentDamageEffectSettings->DamagedShieldRechargeAffect);

    for (int index = 0; index < FacingCount; ++index) {
        // Empty facings are left to RestoreDepletedShields; regenerating them here would bypass
        // their delay.
        if (IsShieldDepleted(index) || !IsShieldDamaged(index)) continue;
        const float missing = GetCapacity(index) - GetShieldPoints(index);
        const float reachable = GetCapacity(index) * settings.ShieldRelativeRegenRate *
                                shieldClass.RegenRateMultiplier * GetEnergySupply() * elapsedTime;
        const float affordable = GetUnitComponents()->GetCapacitorCharge() / shieldClass.RegenEnergyCost;
        // The smallest limit wins, and damage then reduces it. Missing 50, reachable 8 and
        // affordable 20 give 8, or 4 at efficiency 0.5; at 1.5 energy per point that costs 6.
        const float gain = std::min({missing, reachable, affordable}) * efficiency;
        ChangeShieldPoints(index, gain);
        DrawEnergy(gain * shieldClass.RegenEnergyCost);
    }
}

void ShieldComponent::RestoreDepletedShields() {
    for (int index = 0; index < FacingCount; ++index)
        if (shieldPointRestoreTimes[index] < Time::Now()) RestoreShield(index);
}

void ShieldComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    holder.shieldComponent = this;
    holder.SetAnyShieldRequiresRecharge(true);
    holder.NoteSignatureChanged();
    holder.InvalidateCombatRating();
}

void ShieldComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    holder.shieldComponent = nullptr;
    holder.NoteSignatureChanged();
    holder.InvalidateCombatRating();
}
