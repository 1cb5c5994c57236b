/*
 * Changes who controls a sector through its headquarters: an existing one changes hands, otherwise
 * a new one is spawned for the faction. A faction already in control is left as it is.
 */
#include "Testing/SectorControlUtils.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/SpawnUtils.h"

namespace SectorControlUtils {

void ForceControlOfSector(Sector& sector, Faction& faction) {
    const Ref<Faction> controller = sector.GetControllingFaction();
    if (controller.Get() == &faction) return;
    if (controller) {
        if (const Ref<Unit> hq = SectorExtensions::GetSectorHQ(sector)) {
            // Capture takes the station from an owner; a station without one is claimed instead.
            if (hq->GetFaction())
                faction.CaptureUnit(*hq, true);
            else
                faction.ClaimUnit(*hq, {}, true);
            return;
        }
    }
    // Reached when nobody controls the sector, or when its controller has no headquarters to hand
    // over.
    SpawnSectorHQ(sector, faction);
}

// Needs a GameController with its unit classes loaded.
Ref<Unit> SpawnSectorHQ(Sector& sector, Faction& faction) {
    const Ref<GameController> game = GameController::Instance();
    const Vector3 position =
        SectorExtensions::GetRandomSafeDeploymentSectorPosition(sector, 0.75f, 400, game->StaticNonOverlappingMask);
    const Ref<UnitClass> hqClass = game->unitClasses->SectorHQ;
    return SpawnUtils::SpawnUnit(*hqClass->UnitPrefab, sector, position, faction, true, false, true);
}

}  // namespace SectorControlUtils
