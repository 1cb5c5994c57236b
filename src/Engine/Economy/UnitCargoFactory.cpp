/*
 * Keeps a list of running recipes and tells the holder when they next need attention. Init ties
 * the factory to the component holder on its object and fills the list from the profile, Tick
 * advances the recipes, and OnDestroyed releases the tie. The quantity and volume queries read the
 * same list, so their answers follow whatever it holds at the time.
 */
#include "Engine/Economy/UnitCargoFactory.h"

#include <algorithm>
#include <limits>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoFactoryItem.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

namespace {

// The member pointer picks the inputs or the outputs, so one loop serves both. Repeated entries
// add up: 2 in one recipe and 3 in another give 5.
int QuantityPerCycle(const std::vector<CargoFactoryItem>& items,
                     std::vector<CargoFactoryProfileItemComponent> CargoFactoryProfileItem::*side,
                     const CargoClass& cargoClass) {
    int quantity = 0;
    for (const CargoFactoryItem& item : items)
        for (const CargoFactoryProfileItemComponent& entry : item.GetProfile().*side)
            if (entry.cargoClass == cargoClass) quantity += entry.Quantity;
    return quantity;
}

}  // namespace

DESCRIBE(UnitCargoFactory) { schema.Fields(FIELD(cargoFactoryProfile)); }

void UnitCargoFactory::Init() {
    // A second run would add every recipe again and so double the production.
    if (hasInit) return;
    hasInit = true;
    unitComponents = GetComponent<UnitComponentHolder>();
    // The link is made before the profile is checked, so the holder knows even a factory that has
    // none.
    unitComponents->FactoryComponent = this;
    unitComponents->WakeFactory();
    if (!cargoFactoryProfile) return;
    for (const CargoFactoryProfileItem& recipe : cargoFactoryProfile->Items) items.emplace_back(recipe, *this);
}

void UnitCargoFactory::OnDestroyed() {
    // The holder may point to another factory by now, and that link must stay.
    if (unitComponents && unitComponents->FactoryComponent == this) unitComponents->FactoryComponent = {};
}

float UnitCargoFactory::Tick(float elapsedTime) {
    constexpr float Unknown = -std::numeric_limits<float>::infinity();
    if (!unitComponents || !unitComponents->GetCargoBayComponent() || items.empty()) return Unknown;
    // Infinity gives way to the first real time. With recipes due at 12 and 9, the result is 9,
    // the earliest at which one has work.
    float idleUntil = std::numeric_limits<float>::infinity();
    for (CargoFactoryItem& item : items) {
        item.Update(elapsedTime);
        idleUntil = std::min(idleUntil, item.GetNextUpdateTime());
    }
    return idleUntil;
}

void UnitCargoFactory::TrimInvalidUnits() {
    // Erasing moves the remaining items, so references taken from GetItems before this may no
    // longer hold.
    std::erase_if(items, [](const CargoFactoryItem& item) { return !item.HasItems(); });
}

Ref<Unit> UnitCargoFactory::GetUnit() const { return unitComponents->GetUnit(); }

bool UnitCargoFactory::IsConsumer() const {
    // The volume test matters for an empty list, where none_of is true but nothing is consumed.
    return GetTotalInputVolume() > 0 && std::ranges::none_of(items, &CargoFactoryItem::HasOutputs);
}

int UnitCargoFactory::GetInputQuantity(const CargoClass& cargoClass) const {
    return QuantityPerCycle(items, &CargoFactoryProfileItem::Inputs, cargoClass);
}

int UnitCargoFactory::GetOutputQuantity(const CargoClass& cargoClass) const {
    return QuantityPerCycle(items, &CargoFactoryProfileItem::Outputs, cargoClass);
}

float UnitCargoFactory::GetInputVolume(const CargoClass& cargoClass) const {
    return cargoClass.Volume * static_cast<float>(GetInputQuantity(cargoClass));
}

float UnitCargoFactory::GetOutputVolume(const CargoClass& cargoClass) const {
    return cargoClass.Volume * static_cast<float>(GetOutputQuantity(cargoClass));
}

float UnitCargoFactory::GetTotalInputVolume() const {
    float volume = 0;
    for (const CargoFactoryItem& item : items) volume += item.GetCargoVolumeForInputs();
    return volume;
}

float UnitCargoFactory::GetTotalOutputVolume() const {
    float volume = 0;
    for (const CargoFactoryItem& item : items) volume += item.GetCargoVolumeForOutputs();
    return volume;
}
