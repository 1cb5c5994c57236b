#include "Engine/Cargo/CargoBayComponent.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Physics/Rigidbody.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float EjectionDistanceInRadii = 1.2f;

int ValueOfStacks(const std::vector<CargoBayItem>& stacks, bool includeEquipment) {
    int64_t value = 0;
    for (const auto& [cargoClass, quantity] : stacks)
        if (!cargoClass->IsReserved && (includeEquipment || !cargoClass->IsEquipment))
            value += int64_t{quantity} * cargoClass->BasePrice;
    return SaturateToInt(value);
}

}  // namespace

DESCRIBE(CargoBayComponent) {}

Ref<Unit> CargoBayComponent::GetUnit() const { return componentHolder ? componentHolder->GetUnit() : nullptr; }

float CargoBayComponent::GetCapacity() const { return componentHolder->CargoCapacity; }

float CargoBayComponent::GetFreeSpace() const {
    static_assert(offsetof(CargoBayComponent, load) / 16 ==
                  (offsetof(CargoBayComponent, componentHolder) + sizeof(componentHolder) - 1) / 16);
    return std::max(0.f, GetCapacity() - load);
}

float CargoBayComponent::ShareOfCapacity(float volume) const { return GetCapacity() > 0 ? volume / GetCapacity() : 0; }

std::vector<Ref<CargoClass>> CargoBayComponent::GetCargoClasses() const {
    std::vector<Ref<CargoClass>> classes;
    for (const CargoBayItem& stack : cargos) classes.push_back(stack.cargoClass);
    return classes;
}

int CargoBayComponent::GetCountOf(const CargoClass& cargoClass) const {
    const auto stack = std::ranges::find(cargos, Ref(cargoClass), &CargoBayItem::cargoClass);
    return stack == cargos.end() ? 0 : stack->Quantity;
}

float CargoBayComponent::GetVolumeOf(const CargoClass& cargoClass) const {
    return static_cast<float>(GetCountOf(cargoClass)) * cargoClass.Volume;
}

bool CargoBayComponent::HasTradableCargos() const {
    return std::ranges::any_of(cargos, [](const CargoBayItem& stack) { return stack.cargoClass->IsTraded; });
}

int CargoBayComponent::GetFreeSpaceFor(const CargoClass& cargoClass, float capacityMultiplier) const {
    if (cargoClass.Volume <= 0) return MaxInt;
    return std::max(0, ToInt((GetCapacity() * capacityMultiplier - load) / cargoClass.Volume));
}

bool CargoBayComponent::CanChangeCargo(float additionalVolume) const {
    const float newLoad = load + additionalVolume;
    return newLoad >= 0 && (additionalVolume < 0 || newLoad <= GetCapacity());
}

bool CargoBayComponent::CanChangeCargo(const CargoClass& cargoClass, int quantityChange) const {
    return quantityChange >= 0 ? GetFreeSpaceFor(cargoClass) >= quantityChange
                               : GetCountOf(cargoClass) + quantityChange >= 0;
}

int CargoBayComponent::CalculateCargoValue() const { return ValueOfStacks(cargos, true); }

int CargoBayComponent::CalculateCargoValueExcludingEquipment() const { return ValueOfStacks(cargos, false); }

bool CargoBayComponent::AddToCargo(CargoClass& cargoClass, int delta, bool ignoreCapacity) {
    if (delta == 0) return true;
    const int oldCount = GetCountOf(cargoClass);
    const int change = Clamp(delta, -oldCount, MaxInt - oldCount);
    const float volume = static_cast<float>(change) * cargoClass.Volume;
    if (!ignoreCapacity && volume > GetFreeSpace()) {
        LogWrapper::Trace("Failed to cargo of unit {0}. Usage would exceed available space", GetUnit());
        return false;
    }

    AddToTotals(cargoClass, volume);
    StoreCount(cargoClass, oldCount + change);
    CargoAddRemove.Raise(*this, cargoClass, change);
    lastChangedTime = Time::Now();
    return true;
}

void CargoBayComponent::AddToTotals(const CargoClass& cargoClass, float volume) {
    const auto add = [](float& total, float amount) { total = std::max(0.f, total + amount); };
    add(load, volume);
    if (cargoClass.IsEquipment) add(equipmentLoad, volume);
    if (cargoClass.IsTraded) {
        add(tradableCargoLoad, volume);
        add(tradableCargoValue, volume * static_cast<float>(cargoClass.BasePrice));
    }
}

void CargoBayComponent::StoreCount(CargoClass& cargoClass, int count) {
    const auto stack = std::ranges::find(cargos, Ref(cargoClass), &CargoBayItem::cargoClass);
    if (stack == cargos.end()) {
        if (count > 0) cargos.push_back({cargoClass, count});
    } else if (count > 0) {
        stack->Quantity = count;
    } else {
        cargos.erase(stack);
    }
    if (cargos.empty()) ClearCounts();  // drops the rounding error that the totals have gathered
}

bool CargoBayComponent::AddToCargoIfFits(const CargoBayItem& item) {
    return AddToCargoIfFits(*item.cargoClass, item.Quantity);
}

void CargoBayComponent::RemoveCargoType(CargoClass& cargoClass) { SetCount(cargoClass, 0); }

void CargoBayComponent::SetCount(CargoClass& cargoClass, int count) {
    AddToCargo(cargoClass, count - GetCountOf(cargoClass));
}

void CargoBayComponent::GiveMinCargo(CargoClass& cargoClass, int minAmount) {
    AddToCargo(cargoClass, std::max(0, minAmount - GetCountOf(cargoClass)), true);
}

void CargoBayComponent::RemoveAllEquipment() {
    for (const Ref<CargoClass>& cargoClass : GetCargoClasses())
        if (cargoClass->IsEquipment) RemoveCargoType(*cargoClass);
}

void CargoBayComponent::RemoveAllCargo() {
    cargos.clear();
    ClearCounts();
}

void CargoBayComponent::ClearCounts() { load = equipmentLoad = tradableCargoLoad = tradableCargoValue = 0; }

void CargoBayComponent::EjectCargo(CargoClass& cargoClass, int quantity, bool playAudio) {
    const Unit& unit = *GetUnit();
    if (const int ejected = std::min(GetCountOf(cargoClass), quantity); ejected > 0) {
        AddToCargo(cargoClass, -ejected);
        if (!unit.IsDocked()) CreateEjectedCargoItem(cargoClass, ejected);
    }
    if (playAudio && unit.IsInActiveSector()) unit.PlayEjectCargoAudioSource();
}

Ref<Cargo> CargoBayComponent::CreateEjectedCargoItem(CargoClass& cargoClass, int quantity) {
    const Unit& unit = *GetUnit();
    const Vector3 back = -GetObject().GetForward();
    Vector3 position =
        unit.GetSectorPosition() + back * (EjectionDistanceInRadii * unit.GetUnitClass()->GetShieldRingRadius());

    // In view the container is pushed clear; elsewhere it is scattered as though it had been.
    const bool isPushed =
        unit.IsNearCamera(GameSettings::Current().performanceSettings->EjectedCargoPhysicsMaxRangeFromCamera);
    if (!isPushed) position.y += Random::Range(-10.f, 10.f);
    const Vector3 scatterDirection = Maths::RandomXZDirection();
    position += scatterDirection * (Random::Value() * (isPushed ? 2.f : 12.f));

    const Ref<Cargo> cargo = unit.CreateCargoItem(cargoClass, quantity, position);
    cargo->GetUnit()->SetFaction(unit.GetFaction());
    if (isPushed) ApplyForcesIfActive(*cargo, back);
    return cargo;
}

void CargoBayComponent::ApplyForcesIfActive(Cargo& cargo, Vector3 worldBack) const {
    const Ref<Rigidbody> body = cargo.GetUnit()->GetRBody();
    if (body && GetUnit()->GetActiveUnit()) body->AddForce(worldBack * GameSettings::Current().EjectCargoForce);
}
