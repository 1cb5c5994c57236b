#include "UI/Controls/Units/UnitInfoHelper.h"


namespace UnitInfoHelper {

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
    if (unit.GetUnitType() == UnitType::Wormhole) return GetJumpGateDisplayColor(unit);
    return EngineKVO::Instance()->GetFactionHostilityColor(unit.GetFaction(), localFaction);
}

}  // namespace UnitInfoHelper
