/*
 * Makes a fleet from a prefab and places it in a faction and sector, with the formation that
 * faction prefers, if any.
 */
#include "UI/Screens/Orders/OrdersHelper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Scene/SceneObject.h"

Ref<Fleet> OrdersHelper::CreateAndInitPlayerFleet(Faction& faction, Sector& sector, Vector3 sectorPosition,
                                                  const Fleet& fleetPrefab) {
    const Ref<Fleet> fleet = Instantiate(fleetPrefab);
    fleet->Init();
    fleet->SetFaction(faction);
    fleet->SetSector(sector);
    // The height is dropped: (5, 3, 7) becomes (5, 0, 7).
    fleet->GetObject().SetLocalPosition(WithY(sectorPosition, 0));

    EngineKVO& engine = *fleet->GetEngine();
    if (faction.PreferredFormationStyle)
        fleet->SetFleetFormation(engine.GetFleetFormationById(faction.PreferredFormationStyle->UniqueId));
    // Comes last, so the creation event and the default settings meet a fleet that already has its
    // faction, sector, position and formation.
    if (faction.IsPlayerFaction()) {
        engine.OnPlayerFleetCreated(*fleet);
        engine.GetCachedFleetSettingsController().ApplyDefaultSettingsToFleet(*fleet);
    }
    return fleet;
}
