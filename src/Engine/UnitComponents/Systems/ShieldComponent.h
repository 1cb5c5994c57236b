/*
 * Declares the state of a fitted shield and the calls that change it. Points live per facing, with
 * a cached sum that the whole-shield queries use, so changes have to pass through SetShieldsPoints
 * to keep the sum and the restore times right. The recharge overrides apply the same operations to
 * all facings.
 */
#pragma once

#include <array>

#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"

// The shield points of a unit's six facings. A weakened facing regenerates from the capacitor; one that was knocked
// out stays down for a time that grows with its capacity.
class ShieldComponent : public ComponentBase {
    COMPONENT(ShieldComponent, ComponentBase)

public:
    static constexpr int FacingCount = ShieldClass::FacingCount;
    static constexpr int ForwardShieldIndex = 0;

    Ref<ShieldClass> GetShieldClass() const;

    // One facing
    float GetShieldPoints(int index) const { return currentShieldPoints.at(index); }
    float GetShieldPointNormalized(int index) const;
    bool IsShieldDepleted(int index) const { return GetShieldPoints(index) <= 0; }
    // A facing with capacity 0 is depleted but not damaged, so it never asks for regeneration.
    bool IsShieldDamaged(int index) const { return GetShieldPoints(index) < GetCapacity(index); }
    void SetShieldsPoints(int index, float shieldPoints);
    // A negative charge takes points away; the result is clamped like any other.
    void ChangeShieldPoints(int index, float charge);
    // Takes a share of the capacity: 0.5 on a facing of 80 sets 40 points.
    void SetNormalizedShieldPoints(int index, float value);
    void RechargeFull(int index);
    void DepleteShield(int index);
    void RestoreShield(int index);
    float CalculateShieldRestoreTime(int index) const;

    // All facings
    float GetCurrentTotalShieldPoints() const { return currentTotalShieldPoints; }
    float GetTotalCapacity() const;
    float GetTotalDepletedShieldPoints() const { return GetTotalCapacity() - currentTotalShieldPoints; }
    float GetNormalizedShieldCharge() const;
    // Both totals add their facings in the same order, so a full shield compares equal despite
    // float rounding. A shield with no capacity at all counts as full.
    bool IsFullyCharged() const { return currentTotalShieldPoints >= GetTotalCapacity(); }
    bool IsAnyShieldDamaged() const { return !IsFullyCharged(); }
    void RechargeAllFull();
    void DepleteAllShields();
    void RegenerateShields(float elapsedTime);
    void RestoreDepletedShields();
    void UpdateCurrentTotalShieldPoints();

    bool CanRequireRecharge() const override { return true; }
    bool RequiresRecharge() const override { return IsAnyShieldDamaged(); }
    void RechargeTick(float elapsedTime) override;
    void RechargeFull() override { RechargeAllFull(); }
    void RemoveCharge() override { DepleteAllShields(); }

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;

private:
    float GetCapacity(int index) const;

    std::array<float, FacingCount> currentShieldPoints{};
    // Moments before which an empty facing stays down; they mean nothing while the facing has
    // points.
    std::array<float, FacingCount> shieldPointRestoreTimes{};  // game clock
    float currentTotalShieldPoints = 0;
    float lastShieldUpdateTime = 0;  // 0: never
};
