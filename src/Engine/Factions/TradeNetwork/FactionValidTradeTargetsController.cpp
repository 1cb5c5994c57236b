/*
 * Collects the markets where a faction's traders may trade. Get walks the traders that the
 * faction's intel has discovered, while CheckValidTraderTarget offers one given unit; both put it
 * through IsTraderUnitValid and append to the caller's list.
 */
#include "Engine/Factions/TradeNetwork/FactionValidTradeTargetsController.h"

#include "Common/Units/StationPurpose.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Utils/CollectionExtensions.h"

namespace FactionValidTradeTargetsController {

void Get(Faction& faction, std::vector<Ref<CargoTrader>>& list, bool& foundRefinery) {
    foundRefinery = false;
    if (!faction.Intel) return;

    EngineKVO& engine = *EngineKVO::Instance();
    for (const int unitId : faction.Intel->GetDiscoveredTraderIds()) {
        const Ref<Unit> market = engine.GetUnitByid(unitId);
        // A known id may no longer lead to a unit. This test turns away an empty reference, so it
        // has to come before the owner is read.
        if (!IsTraderUnitValid(faction, engine, market)) continue;
        Faction& owner = *market->GetFaction();
        // An AI owner must also grant docking. CheckValidTraderTarget does not ask for this.
        if (owner.IsAIFactionType() && !owner.RequestDock(market, faction)) continue;

        // Only accepted markets count, and one refinery among them is enough to keep the flag set.
        foundRefinery |= market->GetUnitClass()->stationPurpose == StationPurpose::Refinery;
        list.push_back(market->GetCargoTrader());
    }
}

bool IsTraderUnitValid(Faction& faction, EngineKVO& engine, Ref<Unit> traderUnit) {
    if (!traderUnit || !traderUnit->IsDockable()) return false;
    if (faction.GetAutopilotExcludedSectors().contains(traderUnit->GetSector()->UniqueId)) return false;
    if (traderUnit->IsHostileToOrAlwaysHostileToTwoWay(faction)) return false;
    if (traderUnit->GetFaction()->GetOpinion(faction) < GameSettings::Current().AIMinTradeOpinion) return false;
    // The player's faction is done here: the rules on illegal goods and on units closed to NPC
    // traders bind only the others.
    if (faction.IsPlayerFaction()) return true;
    return (faction.TradeIllegalGoods || traderUnit->GetUnitClass()->Legal) &&
           !engine.IsUnitExcludedFromNpcTraderTargets(*traderUnit);
}

void CheckValidTraderTarget(Unit& traderUnit, Faction& faction, std::vector<Ref<CargoTrader>>& list) {
    const Ref<CargoTrader> trader = traderUnit.GetCargoTrader();
    if (trader && !CollectionExtensions::Contains(list, trader) &&
        IsTraderUnitValid(faction, *EngineKVO::Instance(), traderUnit))
        list.push_back(trader);
}

}  // namespace FactionValidTradeTargetsController
