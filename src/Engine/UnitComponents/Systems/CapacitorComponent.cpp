/*
 * Keeps a unit's stored energy between zero and the capacity set by its class. SetCharge is the
 * usual way in: it clamps the value and asks for a recharge while there is room. Attaching
 * publishes the capacitor in the holder, and detaching clears that pointer.
 */
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"

#include "Engine/UnitComponents/Systems/CapacitorClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

DESCRIBE(CapacitorComponent) {}

Ref<CapacitorClass> CapacitorComponent::GetCapacitorClass() const { return GetClassAs<CapacitorClass>(); }

float CapacitorComponent::GetCapacity() const {
    return static_cast<const CapacitorClass&>(*GetComponentClass()).Capacity;
}

void CapacitorComponent::RequestCapacity() const {
    // A component without a class is skipped here, whereas GetCapacity needs one.
    if (const auto* capacitorClass = static_cast<const CapacitorClass*>(GetComponentClass().Get()))
        AnyRef::RequestLines(&capacitorClass->Capacity, sizeof(capacitorClass->Capacity));
}

void CapacitorComponent::SetCharge(float value) {
    const float capacity = GetCapacity();
    // With capacity 200, a value of 250 is stored as 200 and requests no recharge; 150 is stored
    // as it is and requests one.
    energyUnitsStored = Clamp(value, 0, capacity);
    if (energyUnitsStored < capacity) RequestRecharge();  // not yet fully charged
}

float CapacitorComponent::GetChargeNormalized() const { return energyUnitsStored / GetCapacitorClass()->Capacity; }

void CapacitorComponent::SetChargeNormalized(float value) { energyUnitsStored = GetCapacitorClass()->Capacity * value; }

bool CapacitorComponent::IsFullyCharged() const {
    // Keeps the charge within the object's first 128 bytes; a field added ahead of it could push
    // it out and stop the build.
    static_assert(offsetof(CapacitorComponent, energyUnitsStored) + sizeof(float) <= 128, "in the line of its class");
    return energyUnitsStored >= GetCapacity();
}

void CapacitorComponent::RechargeFull() { SetCharge(GetCapacitorClass()->Capacity); }

void CapacitorComponent::RemoveCharge() { SetCharge(0); }

void CapacitorComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    holder.Capacitor = this;
    RequestRecharge();  // it arrives empty, and the generator may be idle
}

void CapacitorComponent::OnDetachedFromUnit(UnitComponentHolder& holder) { holder.Capacitor = nullptr; }
