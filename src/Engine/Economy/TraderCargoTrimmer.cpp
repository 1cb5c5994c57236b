#include "Engine/Economy/TraderCargoTrimmer.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

bool TraderCargoTrimmer::Trim(CargoTrader& trader) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const EngineEconomySettings& economy = *engine.EconomySettings;
    CargoBayComponent& hold = *trader.GetUnitComponents()->GetCargoBayComponent();
    if (hold.GetUsagePercent() <= economy.TrimTraderCargoThresholdCargoUsage) return false;

    for (const auto& [cargoId, levels] : trader.GetStockLevels()) {
        CargoClass& cargoClass = *engine.GetCargoClassById(cargoId);
        hold.SetCount(cargoClass,
                      RoundToInt(economy.TrimTraderCargoTrimLevel * static_cast<float>(hold.GetCountOf(cargoClass))));
    }
    return !trader.GetStockLevels().empty();
}
