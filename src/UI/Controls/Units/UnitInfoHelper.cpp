/*
 * Picks display colours for units, treating wormholes apart. A wormhole is coloured by whether its
 * far sector is discovered, which rests on the two sector lookups; other units go by the hostility
 * of their faction.
 */
#include "UI/Controls/Units/UnitInfoHelper.h"

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"

namespace UnitInfoHelper {

// Null for a unit that is no wormhole, for an unstable one, when there is no local faction, or
// when that faction has not entered it.
Ref<Sector> GetForeignUnitTargetSector(const Unit& unit) {
    const Ref<Wormhole> gate = unit.GetWormholeComponent();
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    const bool isKnown = gate && !gate->IsUnstable && faction && faction->Intel->HasWormholeBeenEntered(gate);
    return isKnown ? gate->GetActualTargetSector() : nullptr;
}

Ref<Sector> GetForeignUnitDiscoveredTargetSector(const Unit& unit) {
    const Ref<Sector> sector = GetForeignUnitTargetSector(unit);
    return sector && SectorExtensions::IsDiscoveredByLocalFaction(*sector) ? sector : nullptr;
}

Colour GetJumpGateDisplayColor(const Unit& unit) {
    const EngineKVO& engine = *EngineKVO::Instance();
    return GetForeignUnitDiscoveredTargetSector(unit) ? engine.DiscoveredSectorColor : engine.UndiscoveredSectorColor;
}

Colour GetUnitDisplayColor(const Unit& unit, Ref<Faction> localFaction) {
    // This branch asks the engine for the local faction; the parameter counts only for other unit
    // types.
    if (unit.GetUnitType() == UnitType::Wormhole) return GetJumpGateDisplayColor(unit);
    return EngineKVO::Instance()->GetFactionHostilityColor(unit.GetFaction(), localFaction);
}

}  // namespace UnitInfoHelper
