/*
 * Moves units through wormholes and answers questions of place: root unit, bearing, distance,
 * jumps and gas cloud. EnterWormhole drives the jump, taking a towed unit along first, then moving
 * the ship, stopping it and letting OnMoved settle what depends on position. The gas cloud a unit
 * is in feeds its detection range, so ChangeGasCloud is the one place here that sets the cloud,
 * and it refreshes the radius with it.
 */
#include "Engine/Units/Unit.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/RecentWormholeEntries.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/GasClouds/GasCloudHelper.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/Rules/TractorBeamSettings.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"

// Climbs through nested docking: for a fighter in a carrier that is docked at a station, the
// answer is the station.
Ref<Unit> Unit::GetRootUnit() const { return IsDocked() ? GetDockUnit()->GetRootUnit() : Ref(this); }

Ref<Unit> Unit::GetRoot(Ref<Unit> unit) { return unit ? unit->GetRootUnit() : nullptr; }

// The holder's own answer, told from the unit's hot line: a hangar, a finished build and a valid unit, whose holder and
// faction are then looked up.
bool Unit::IsDockable() const { return holderDockable && isValidAndNotDestroyed && faction && components; }

bool Unit::IsMobile() const { return UnitExtensions::IsNormalShip(*this) && components && components->EngineComponent; }

void Unit::TransformForUndockFrom(Unit& rootUnit) {
    GetObject().SetLocalPosition(UnitExtensions::GetSafeUndockSectorPosition(rootUnit, this));
    GetObject().SetLocalRotation(UnitExtensions::GetUndockRotation(rootUnit, this));
}

void Unit::EnterWormhole(Wormhole& wormhole, std::optional<float> distanceFromWormholeMultiplier) {
    // Target and exit pose are settled before anything changes, so a gate without a target leaves
    // the unit as it was.
    const Ref<Sector> targetSector = wormhole.GetActualTargetSector();
    if (!targetSector) {
        Log::Warning("{0} attempted to enter gate with null target scene", *this);
        return;
    }
    const Vector3 exitPosition =
        wormhole.GetSafeTargetSectorPositionWithExitDistanceMultiplier(distanceFromWormholeMultiplier.value_or(0));
    const Quaternion exitRotation = wormhole.GetTargetRotation();

    // Played before the move, while the unit is still at the entrance and active in the old
    // sector.
    PlayerWormholeEntryAudio();
    if (faction && faction->Intel) {
        faction->Intel->EnterWormhole(wormhole);
        faction->Intel->DiscoverUnit(wormhole.GetUnit(), true);
        faction->Intel->DiscoverSector(targetSector);
    }
    engine->GetRecentWormholeEntries().RegisterWormholeEntry(*this, wormhole);
    // Must precede the ship's own move: the towed unit's direction is measured from the tractor's
    // present place.
    BringTractoredUnitThroughWormhole(*targetSector, exitPosition, exitRotation);

    SetSector(targetSector);
    // The local pose is relative to the new sector, so it is written after SetSector.
    GetObject().SetLocalPosition(exitPosition);
    GetObject().SetLocalRotation(exitRotation);
    // Comes after SetSector, since becoming active there may give the unit a new body with its
    // last known velocity.
    RemoveForcesAndControlInputs();
    LastTimeEnteredWormhole = Time::Now();
    if (components) {
        const float scanCooldown = GameSettings::Current().gameplaySettings->WormholeEntryScanCooldownTime;
        // The jump can delay the next scan but not hasten it. At time 100 with a cooldown of 5, a
        // scan due at 103 moves to 105 and one due at 110 stays.
        components->SetNextScanTime(std::max(components->GetNextScanTime(), Time::Now() + scanCooldown));
    }
    PlayerWormholeExitAudio();
    // The change of sector dropped the gas cloud before the exit position was set, so the cloud is
    // looked up again here.
    OnMoved();
}

void Unit::BringTractoredUnitThroughWormhole(Sector& targetSector, Vector3 exitPosition, Quaternion exitRotation) {
    const Ref<TractorTurretComponent> tractor = UnitExtensions::GetTractorTurret(*this);
    const Ref<Unit> towed = tractor ? tractor->GetTractorTarget() : nullptr;
    if (!towed) return;
    if (!tractor->IsPullingUnit() || !tractor->CanPullUnitThroughWormhole(*towed)) {
        // A tow that cannot pass is let go, and the ship jumps alone.
        tractor->StopPullingUnit();
        return;
    }

    const Vector3 direction = Normalized(tractor->GetObject().InverseTransformPoint(towed->GetObject().GetPosition()));
    const float reach = std::max(tractor->GetTurretClass()->MaxFiringRange,
                                 GameSettings::Current().tractorBeamSettings->TractorBreakDistance);
    towed->SetSector(targetSector);
    // Keeps the direction but not the distance: with a firing range of 80 and a break distance of
    // 100, the towed unit comes out 50 from the exit point, turned with the exit rotation.
    towed->GetObject().SetLocalPosition(exitPosition + exitRotation * (direction * (reach * 0.5f)));
    towed->RemoveForcesAndControlInputs();
}

void Unit::OnMoved() {
    UpdateGasCloudIfNecessary();
    if (components) components->SetLastKnownVelocity({});
}

int Unit::GetShieldIndex(Vector3 worldPosition) const {
    constexpr float FacingWidth = EngineKVO::DegreesPerShieldPoint;
    const float bearing = GetYBearing(GetObject().InverseTransformPoint(worldPosition));
    return Clamp(ToInt(Maths::WrapValue(bearing + FacingWidth / 2, 0.f, 360.f) / FacingWidth), 0,
                 EngineKVO::UnitShieldPoints - 1);
}

float Unit::GetYBearing(Vector3 from, Vector3 to) { return GetYBearing(to - from); }

float Unit::GetYBearing(Vector3 movement) { return Yaw(movement); }

float Unit::GetLocalYBearingToWorldPosition(Vector3 position) const {
    // The raw difference can pass a full half turn: a bearing of 10 seen from a heading of 350
    // gives -340, which wraps to 20.
    return Geometry::WrapDegreesForBearing(GetYBearing(GetObject().GetPosition(), position) -
                                           GetObject().GetEulerAngles().y);
}

bool Unit::OverlapsSectorPosition(Vector3 sectorPosition, float radiusMultiplier) const {
    // With a ring of 40 and a multiplier of 1.5, a point 59 away overlaps and one at exactly 60
    // does not.
    return Distance(GetSectorPosition(), sectorPosition) < unitClass->GetShieldRingRadius() * radiusMultiplier;
}

// Returns -1 when the other unit is in no sector. This unit must be in one itself, as its sector
// is dereferenced.
int Unit::GetJumpDistTo(const Unit& other) const { return other.GetSector() ? GetJumpDistTo(*other.GetSector()) : -1; }

int Unit::GetJumpDistTo(const Sector& other) const { return GetSector()->GetJumpDistanceTo(other); }

float Unit::CalculateDetectionRange() const {
    float range = unitClass->DetectionRange;
    // The cloud scales the class's range before the components work on it, so their changes apply
    // to the reduced or widened value.
    if (gasCloudHanded && unitGasCloud) range *= unitGasCloud->GetDetectionRangeMultiplier();
    return components ? components->CalculateDetectionRange(range) : range;
}

// The sector's reference is the unit's own, on its hot line: one made again from the sector would read the sector's
// bookkeeping, a line that the look reads nothing else of. The cloud it was last in is most likely the one it is still
// in, and the detection range reads that cloud's line after the look: asked for before the look, which takes a while,
// from the entry that the tick's requests have brought.
void Unit::UpdateGasCloud() {
    if (gasCloudHanded)
        if (const UnitGasCloud* cloud = unitGasCloud.Get()) RequestLine(&cloud->gasCloudClass);
    const Ref<Sector>& sector = GetSectorRef();
    ChangeGasCloud(sector ? GasCloudHelper::GetGasCloudAtWorldPosition(sector, GetObject().GetPosition()) : nullptr);
}

void Unit::UpdateGasCloudIfNecessary() {
    if (IsDiscoverableType()) UpdateGasCloud();
}

void Unit::ChangeGasCloud(Ref<UnitGasCloud> cloud) {
    unitGasCloud = cloud;
    // The flag mirrors the reference so that readers can skip it when there is no cloud; the two
    // must change together.
    gasCloudHanded = static_cast<bool>(cloud);
    UpdateDetectionRadius();
}
