/*
 * Keeps each visiting unit's current gas cloud in step with the cloud's trigger: entering sets it
 * and leaving clears it. Init finds the cloud's own unit when it is still missing, and a change of
 * that unit makes GasCloudHelper forget its known clouds.
 */
#include "Engine/Units/UnitGasCloud.h"

#include <utility>

#include "Engine/GasClouds/GasCloudClass.h"
#include "Engine/GasClouds/GasCloudHelper.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/Collider.h"
#include "Utils/LogWrapper.h"

DESCRIBE(UnitGasCloud) { schema.Fields(FIELD(gasCloudClass)); }

void UnitGasCloud::Init() {
    if (!unit) SetUnit(GetComponent<Unit>());
}

void UnitGasCloud::SetUnit(Ref<Unit> value) {
    // The exchange stores the new unit and compares the old one, so setting the same unit again
    // keeps the known clouds.
    if (std::exchange(unit, value) != value) GasCloudHelper::ForgetKnownClouds();
}

void UnitGasCloud::ApplyRadius() {
    Init();
    if (const Ref<SphereCollider> sphere = GetComponent<SphereCollider>())
        sphere->SetRadius(unit->Radius);
    else
        Log::Error("Expecting to have sphere collider");
}

float UnitGasCloud::GetDetectionRangeMultiplier() const { return gasCloudClass->DetectionRangeMultiplier; }

void UnitGasCloud::OnTriggerEnter(Collider& other) {
    Init();
    const Ref<Unit> visitor = other.GetComponent<Unit>();
    // Sectors are compared because a collider can touch the trigger while its unit belongs to
    // another sector.
    if (!visitor || visitor->GetSector() != unit->GetSector()) return;
    LogWrapper::Trace("Unit {0} entered gas cloud {1}", visitor, *this);
    visitor->ChangeGasCloud(this);
}

void UnitGasCloud::OnTriggerExit(Collider& other) {
    const Ref<Unit> visitor = other.GetComponent<Unit>();
    // Clouds may overlap. A unit that enters B while in A and then leaves A stays in B, as its
    // current cloud is no longer A.
    if (!visitor || visitor->GetUnitGasCloud() != this) return;
    LogWrapper::Trace("Unit {0} exited gas cloud {1}", visitor, *this);
    visitor->ChangeGasCloud({});
}
