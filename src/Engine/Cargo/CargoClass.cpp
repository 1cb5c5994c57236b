#include "Engine/Cargo/CargoClass.h"

#include "Engine/Cargo/Cargo.h"

DESCRIBE(CargoClass) {
    schema.Fields(FIELD(UniqueId), FIELD(ClassName), FIELD(ShortName), FIELD(Description), FIELD(SpriteName),
                  FIELD(BasePrice), FIELD(Volume), FIELD(Rarity), FIELD(AITradeSearchProfitabilityFudge),
                  FIELD(WorldSeedQuantityFudge), FIELD(IsTraded), FIELD(Legal), FIELD(IsOre), FIELD(IsReserved),
                  FIELD(IsEquipment), FIELD(IsDeployable), FIELD(NonContainerPrefab), FIELD(RelatedPrefab),
                  FIELD(ConstituentCargoClasses));
}
