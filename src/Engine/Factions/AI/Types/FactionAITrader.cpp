/*
 * Describes the two cargo restriction fields and sets how many factories a trader wants.
 */
#include "Engine/Factions/AI/Types/FactionAITrader.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(FactionAITrader) { schema.Fields(FIELD(TradeOnlySpecificCargoTypes), FIELD(TradeSpecificCargoTypes)); }

int FactionAITrader::GetPreferredCountOfUnitClass(const UnitClass& unitClass) const {
    // A freelancer is content with one factory where a larger house wants eight; other classes
    // keep the base count.
    if (unitClass.stationPurpose == StationPurpose::Factory) return faction->IsFreelancer() ? 1 : 8;
    return Base::GetPreferredCountOfUnitClass(unitClass);
}
