/*
 * Holds the numbers and switches that tune the economy, with defaults that apply until they are
 * overwritten. Values come in several forms: fractions such as tax rates, factors around 1 such as
 * the factory prices, exponents, times and rounding steps. Several members form ordered pairs or
 * bands, and nothing in the class enforces their order, so check the partner when changing one.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Prices, taxes, production rates and the scoring of AI trade.
class EngineEconomySettings : public Component {
    COMPONENT(EngineEconomySettings, Component)

public:
    float FactionAIMinTradeEfficiency = 0.2f;
    float FactionAITradeEfficiencyPower = 0.5f;
    float StationMiscTaxRate = 0.1f;
    // A fraction: a sale of 10000 gives 250 here, against 1000 at the rate of StationMiscTaxRate.
    float StationShipSaleTaxRate = 0.025f;
    int ShipSaleRounding = 250;
    // A finer step than ShipSaleRounding: multiples of 250 run 1000, 1250, 1500, and multiples of
    // 25 put nine more values between each two.
    int GeneralRounding = 25;
    float EquipmentCostMultiplier = 0.87f;
    float MiningMinPower = 0.6f;
    float MiningMaxPower = 1.7f;
    float CargoFactoryBayInputReserve = 0.3f;
    // Together with the input reserve this makes 1.1, so the two cannot be separate shares of one
    // and the same bay.
    float CargoFactoryBayOutputReserve = 0.8f;
    // Already negative, so it is added: 1000 metres give -500.
    float AITradeSearchScorePerMetreTravelled = -0.5f;
    float AITradeEfficiencyMinCostFuzziness = 0.2f;
    float AITradeEfficiencyMaxCostFuzziness = 1;
    float AITradeSearchMinPriceObscure = 0.2f;
    float AITradeSearchMaxPriceObscure = 0.8f;
    float AITradeSearchHighStockLevelCostDiscount = 0.5f;
    float AITradeSearchHighStockReferenceValue = 5;
    float AITradeSearchLowStockLevelCostDiscount = 0.5f;
    float AITradeSearchLowStockLevelThreshold = 0.4f;
    // Keep this above AITradeSearchLowStockLevelThreshold. A level of 0.5 lies between the two and
    // is neither low nor high.
    float AITradeSearchHighStockLevelThreshold = 0.6f;
    float ClearTraderCachedPricesInterval = 10;
    bool ApplyGoodRelationsMarkup = true;
    bool ApplyTraderMarkup = true;
    float AsteroidYieldQuantityMultiplier = 3;
    float CargoFactoryMaxBuyPrice = 1.3f;
    float CargoFactoryMaxSellPrice = 0.9f;
    float CargoFactoryMinBuyPrice = 1.1f;
    // As factors on a base price of 1000, selling runs from 700 to 900 and buying from 1100 to
    // 1300. The ranges do not overlap, and raising the sell maximum or lowering the buy minimum
    // narrows the gap of 200.
    float CargoFactoryMinSellPrice = 0.7f;
    float CargoFactoryHighStock = 0.75f;
    float CargoFactoryLowStock = 0.4f;
    // The three stock levels are ordered 0.25, 0.4, 0.75. Keep that order when tuning one of them.
    float CargoFactoryLowStockMin = 0.25f;
    float CargoFactoryRequiredInputsMultiplier = 0.75f;
    float CargoGoodOpinionMultiplier = 0.2f;
    float CargoGoodOpinionPower = 2;
    float CargoPriceMultiplierColorAffect = 0.5f;
    float ConsumerRevenueMultiplier = 1.7f;
    float ConsumerProductionTimeMultiplier = 0.5f;
    float PreferredProductionTimeCycle = 60;
    // At this rate 6000 credits give 60, the same figure as PreferredProductionTimeCycle.
    float ProductionTimePerCredits = 0.01f;
    bool SetMiscPrices = false;
    float TraderInitWithCargoMaxVolume = 0.6f;
    float TraderInitWithCargoMinVolume = 0.3f;
    float TraderInitWithCargoProbability = 0.75f;
    float TraderMarkupUpper = 0.2f;
    float TraderMarkupLower = 0.2f;
    bool TrimTraderCargo = true;
    float TrimTraderCargoThresholdCargoUsage = 0.85f;
    // Keep this below the usage threshold. A hold at 0.9 is past 0.85, and bringing it to 0.5 puts
    // it clearly under; a level above the threshold would leave it past the mark.
    float TrimTraderCargoTrimLevel = 0.5f;
    float RepairCostPerHullPoint = 0.01f;
    float HullValuePerHullPoint = 20;
    float TradeIllegalCargoThreshold = -0.1f;
    // Held as a fraction despite its name: 0.15 is 15 percent.
    float OwnStationTradeScorePercentage = 0.15f;
};
