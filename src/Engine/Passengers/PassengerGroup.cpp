/*
 * Keeps a group's two links, to the engine that registers it and to the unit that holds it, in
 * step with the lists on the other side. Both setters leave the old holder before they join the
 * new one, and SafeDestroy clears both before the object goes. The remaining methods read those
 * links and the trip's two ends to tell whether the group is valid or waiting, and what it pays.
 */
#include "Engine/Passengers/PassengerGroup.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Passengers/PassengerFareCalculator.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PassengerFareSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

DESCRIBE(PassengerGroup) {}

Ref<PassengerGroup> PassengerGroup::Create() {
    return NewSceneObject<PassengerGroup>(EngineKVO::Instance()->passengerManager->GetObject());
}

void PassengerGroup::Init() { SetEngine(EngineKVO::Instance()); }

void PassengerGroup::SetEngine(Ref<EngineKVO> value) {
    if (value == engine) return;
    if (engine) engine->DeregisterPassengerGroup(*this);
    engine = value;
    if (!engine) return;
    // The id is drawn once, before registration, and kept if the engine changes later.
    if (UniqueId < 0) UniqueId = engine->GetUniquePassengerGroupId();
    engine->RegisterPassengerGroup(*this);
}

void PassengerGroup::SetCurrentUnit(Ref<Unit> value) {
    if (value == currentUnit) return;
    // This test comes before the removal below, so a refused unit leaves the group where it was.
    if (value && !value->GetComponents()) {
        Log::Error("Cannot place a pilot on a unit without UnitComponentHolder component");
        return;
    }
    if (currentUnit) currentUnit->GetComponents()->RemovePassengerGroup(*this);
    currentUnit = value;
    if (currentUnit) currentUnit->GetComponents()->AddPassengerGroup(*this);
}

bool PassengerGroup::IsValid() const {
    return engine && currentUnit && currentUnit->IsValidAndNotDestroyed() && Destination &&
           Destination->IsValidAndNotDestroyed();
}

// Once the group is aboard a ship, its current unit is no longer Source and it stops counting as
// waiting.
bool PassengerGroup::IsWaitingForPickup() const { return Source && Destination && currentUnit == Source; }

bool PassengerGroup::IsWaitTimeExpired() const { return ExpiryTime < EngineKVO::Instance()->ScenarioElapsedTime; }

std::optional<int> PassengerGroup::CalculateRevenue() const {
    const auto isLocated = [this](Ref<Unit> unit, std::string_view role) {
        if (unit && unit->GetSector()) return true;
        Log::Warning("{0}: Cannot determine revenue. {1}{2} is null", *this, role, unit ? " scene" : "");
        return false;
    };
    if (!isLocated(Source, "Source") || !isLocated(Destination, "Destination")) return std::nullopt;
    return PassengerFareCalculator::CalculateFare(*Source, *Destination, PassengerCount,
                                                  *GameSettings::Current().passengerFareSettings);
}

std::optional<int> PassengerGroup::GetCachedRevenueOrCalculate() const {
    // Without a cached fare each call prices the trip anew, luck included, so two calls can
    // differ.
    return CachedRevenue ? CachedRevenue : CalculateRevenue();
}

void PassengerGroup::DeliverPassengers() {
    // With no destination the group already fails IsValid while the unit and the engine let go of
    // it.
    Destination = {};
    SafeDestroy();
}

void PassengerGroup::SafeDestroy() {
    SetCurrentUnit({});
    SetEngine({});
    Destroy(GetObject());
}

std::string PassengerGroup::ToString() const { return Format("PassengerGroup({0})_{1}", PassengerCount, UniqueId); }
