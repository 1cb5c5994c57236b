/*
 * Once a trader's hold is used beyond the threshold in the economy settings, scales each cargo in
 * its stock levels by one common factor and adds the loss to the statistics, if these exist. At
 * exactly the threshold nothing is cut.
 */
#include "Engine/Economy/TraderCargoTrimmer.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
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
        const int before = hold.GetCountOf(cargoClass);
        hold.SetCount(cargoClass, RoundToInt(economy.TrimTraderCargoTrimLevel * static_cast<float>(before)));
        // The count is read back from the hold, so the statistics record what really went. A level
        // of 0.5 turns 50 into 25 and records 25.
        const int trimmed = before - hold.GetCountOf(cargoClass);
        if (trimmed > 0 && engine.Stats) engine.Stats->AddCargoTrimmed(cargoClass, trimmed);
    }
    return !trader.GetStockLevels().empty();
}
