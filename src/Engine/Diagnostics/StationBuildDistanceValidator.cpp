/*
 * Logs a warning for a station when another station's collider reaches into a sphere of the
 * minimum distance around it. The search runs in the station's own sector, and destroyed stations
 * are skipped on both sides. Two stations can both be reported, since each gets its own search.
 */
#include "Engine/Diagnostics/StationBuildDistanceValidator.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"

DESCRIBE(StationBuildDistanceValidator) {}

void StationBuildDistanceValidator::Validate() const {
    const float minDistance = GameSettings::Current().MinDistanceBetweenStations;
    const LayerMask stations = GameController::Instance()->StationsMask;
    EngineKVO::Instance()->EnumerateUnitsOfType(UnitType::Station, [&](Unit& station) {
        const Ref<Collider> hull = station.GetComponent<Collider>();
        // A station whose collider is missing or a trigger starts no search.
        if (!station.IsValidAndNotDestroyed() || !hull || hull->IsTrigger()) return;
        const Vector3 position = station.GetObject().GetPosition();
        // The sphere meets hulls, while the warning gives the distance between positions. With a
        // minimum of 100, a hull of radius 30 centred 120 away is found and logged as 120.
        for (const Ref<Collider>& hit :
             station.GetSector()->GetPhysicsSpace().OverlapSphere(position, minDistance, stations, Triggers::Ignore)) {
            const Ref<Unit> other = hit->GetComponent<Unit>();
            if (other && other != station && other->IsValidAndNotDestroyed())
                Log::Warning("Station {0} too close to {1}. Distance: {2}", station, other,
                             Distance(position, other->GetObject().GetPosition()));
        }
    });
}
