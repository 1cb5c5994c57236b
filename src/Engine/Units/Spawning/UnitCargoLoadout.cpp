/*
 * Fills a unit's cargo hold from a fixed list, from the ammunition its projectiles need, or at
 * random. The loadouts that apply themselves poll in OnUpdate until their conditions are met, call
 * Apply once and destroy themselves, so cargo is not added again on the next frame. Apply finds
 * the hold through HoldToLoad, and adds to what is there rather than replacing it.
 */
#include "Engine/Units/Spawning/UnitCargoLoadout.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

namespace {

// Returns null, after a warning that names the loadout, when there is no unit or the unit has no
// hold. Callers then just stop.
Ref<CargoBayComponent> HoldToLoad(const Component& loadout, Ref<Unit> target) {
    if (!target) {
        Log::Warning("{0}: Not attached to a gameobject with a unit", loadout);
        return {};
    }
    if (!target->GetCargoBayComponent()) Log::Warning("{0}: Not attached to a unit with a cargo bay", loadout);
    return target->GetCargoBayComponent();
}

}  // namespace

DESCRIBE_RECORD(UnitCargoLoadoutItem) { schema.Fields(FIELD(cargoClass), FIELD(Quantity)); }

DESCRIBE(UnitCargoLoadout) { schema.Fields(FIELD(IgnoreBayCapacity), FIELD(Items)); }

DESCRIBE(UnitCargoLoadoutAuto) { schema.Fields(FIELD(AutoApply)); }

DESCRIBE(UnitCargoLoadoutExt) { schema.Fields(FIELD(AutoApply), FIELD(unit)); }

DESCRIBE(UnitCargoLoadoutProfile) { schema.Fields(FIELD(CargoLoadout)); }

DESCRIBE(UnitCargoLoadoutAmmo) { schema.Fields(FIELD(AutoApply), FIELD(IgnoreBayCapacity), FIELD(LoadoutMultiplier)); }

DESCRIBE(RandomCargoLoadout) {
    schema.Fields(FIELD(IgnoreCargoSpace), FIELD(MinQuantity), FIELD(MaxQuantity), FIELD(QuantityPower));
}

void UnitCargoLoadout::Apply(Ref<Unit> target) const {
    const Ref<CargoBayComponent> hold = HoldToLoad(*this, target);
    if (!hold) return;
    for (const UnitCargoLoadoutItem& item : Items)
        if (item.cargoClass && item.Quantity > 0) hold->AddToCargo(*item.cargoClass, item.Quantity, IgnoreBayCapacity);
}

// The bounds are fractions in spite of their names: 0.5 is half the listed quantity, and 50 would
// be fifty times it.
void UnitCargoLoadout::ApplyRandomQuantity(Ref<Unit> target, float minRandomQuantityPercentage,
                                           float maxRandomQuantityPercentage) const {
    const Ref<CargoBayComponent> hold = HoldToLoad(*this, target);
    if (!hold) return;
    for (const UnitCargoLoadoutItem& item : Items) {
        if (!item.cargoClass) continue;
        // Drawn anew for each item, so one cargo may be plentiful while another is scarce.
        const float share = Random::Range(minRandomQuantityPercentage, maxRandomQuantityPercentage);
        // Rounding up keeps small amounts from vanishing: a share of 0.25 of 5 is 1.25 and gives
        // 2.
        const int quantity = CeilToInt(share * static_cast<float>(item.Quantity));
        if (quantity > 0) hold->AddToCargo(*item.cargoClass, quantity, IgnoreBayCapacity);
    }
}

void UnitCargoLoadoutAuto::OnUpdate() {
    if (!AutoApply || !EngineKVO::LoadedAndReady()) return;
    Apply(GetComponentInParent<Unit>());
    // Goes even if Apply found no hold, so there is one attempt and one warning.
    Destroy(*this);
}

void UnitCargoLoadoutExt::OnUpdate() {
    // Unlike the other self-applying loadouts this does not wait for the engine data to be loaded,
    // so unit must be set before the first update with AutoApply on.
    if (!AutoApply) return;
    Apply(unit);
    Destroy(*this);
}

void UnitCargoLoadoutAmmo::Apply(Ref<Unit> target) const {
    const Ref<CargoBayComponent> hold = HoldToLoad(*this, target);
    if (!hold) return;
    // A hold was found, so target is not null here. The amount is rounded up: a multiplier of 0.5
    // on a complement of 5 gives 3.
    for (const Ref<ProjectileClass>& projectile : target->GetComponents()->GetProjectilesWithAmmo())
        hold->AddToCargo(*projectile->AmmoClass,
                         CeilToInt(LoadoutMultiplier * static_cast<float>(projectile->DefaultAmmoComplement)),
                         IgnoreBayCapacity);
}

void UnitCargoLoadoutAmmo::OnUpdate() {
    if (!AutoApply || !EngineKVO::LoadedAndReady()) return;
    Apply(GetComponentInParent<Unit>());
    Destroy(*this);
}

void RandomCargoLoadout::OnStarted() {
    const Ref<Unit> unit = GetComponent<Unit>();
    if (!unit) {
        Log::Warning("RandomCargoLoadout Not attached to a unit");
        return;
    }
    const Ref<CargoBayComponent> hold = unit->GetCargoBayComponent();
    if (!hold) return;
    for (const Ref<CargoClass>& cargoClass : EngineKVO::Instance()->GetCargoClasses()) {
        // The power bends an even draw towards the minimum. With QuantityPower 2, a draw of 0.5
        // becomes 0.25, and a range of 1 to 1001 then gives 1 + 250 = 251.
        const float share = std::pow(Random::Generator().NextFloat(), QuantityPower);
        const int quantity = MinQuantity + ToInt(share * static_cast<float>(MaxQuantity - MinQuantity));
        Log::Info("RandomCargoLoadout: Adding {0} of \"{1}\"", quantity, cargoClass->ClassName);
        hold->AddToCargo(*cargoClass, quantity, IgnoreCargoSpace);
    }
}
