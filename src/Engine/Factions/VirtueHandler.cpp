/*
 * Moves a faction's virtue in answer to kills, captures, illegal trade and illegal building. Each
 * event becomes a signed significance that ends in ChangeVirtue, which damps it and caps the step.
 * For a kill, the victim's standing gives the sign and the unit lost gives the weight; a capture
 * counts as a kill at a reduced weight.
 */
#include "Engine/Factions/VirtueHandler.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/Rules/VirtueChangeSettings.h"
#include "Engine/Units/UnitClass.h"

namespace VirtueHandler {
namespace {

constexpr float CaptureSignificance = 0.4f;
constexpr float MaxVirtueStep = 0.1f;

const VirtueChangeSettings& VirtueSettings() { return *GameSettings::Current().virtueChangeSettings; }

// Positive when the world thinks the better of a faction for killing this one's units.
float MeritOfKilling(const Faction& victim) {
    constexpr float Indifferent = Faction::SlightlyHighVirtue;
    const bool isCivilian = victim.IsCivilianFromFactionType();
    float merit = 0;
    // Merit falls as the victim's virtue rises and reaches zero at Indifferent. Civilians at or
    // below the lower bound skip both formulas and keep 0.
    if (victim.Virtue > Faction::SlightlyLowVirtue)
        merit = (Indifferent - victim.Virtue) / 0.4f;
    else if (!isCivilian)
        merit = (Indifferent - victim.Virtue) / Indifferent;
    // The deduction makes killing even a low-virtue civilian a misdeed: 0 becomes -0.2.
    return isCivilian ? merit - 0.2f : merit;
}

}  // namespace

void HandleUnitKilled(Ref<Faction> killerFaction, Ref<Faction> killedFaction, Ref<UnitClass> unitClass,
                      float multiplier) {
    if (!killerFaction || !killedFaction || !unitClass) return;
    const float significance =
        GetSignificanceOfKilledUnit(*unitClass, *killedFaction, killedFaction->IsCivilianFromFactionType());
    ChangeVirtue(*killerFaction, MeritOfKilling(*killedFaction) * significance *
                                     VirtueSettings().KilledUnitSignificanceMultiplier * multiplier);
}

void HandleUnitCaptured(Ref<Faction> capturingFaction, Ref<Faction> capturedUnitFaction, Ref<UnitClass> unitClass) {
    HandleUnitKilled(capturingFaction, capturedUnitFaction, unitClass, CaptureSignificance);
}

void HandleIllegalGoodsTraded(Faction& tradingFaction, float cargoValue) {
    ChangeVirtue(tradingFaction, -(cargoValue / 1000 * VirtueSettings().SignificanceOfIllegalCargoTradedPer1kValue));
}

void HandleIllegalStationConstruction(Faction& constructorFaction) {
    ChangeVirtue(constructorFaction, -VirtueSettings().SignificanceOfIllegalStationConstructed);
}

float GetSignificanceOfKilledUnit(const UnitClass& unitClass, const Faction& killedFaction,
                                  bool killedFactionIsCivilian) {
    // The price of the unit sets the base: one that costs 2,000,000 is halfway and gives 2.125.
    float significance = Lerp(0.25f, 4, static_cast<float>(unitClass.SaleCost) / 4'000'000);
    if (killedFactionIsCivilian) {
        significance += 1;
        // This comes on top of the civilian 1, so a civilian passenger ship gains 5 in all.
        if (unitClass.unitType == UnitType::Ship && unitClass.PurposePassengerTransport) significance += 4;
    }
    const bool isTradeStation =
        unitClass.unitType == UnitType::Station && unitClass.stationPurpose == StationPurpose::TradeStation;
    const bool isRespectable = killedFactionIsCivilian || killedFaction.Virtue > Faction::NeutralVirtue;
    // Doubling comes last and so covers the civilian addition too: 2.125 + 1 becomes 6.25.
    return isTradeStation && isRespectable ? significance * 2 : significance;
}

void ChangeVirtue(Faction& faction, float significance) {
    // Large factions shift more slowly: 25 people leave 0.6 of the change, and 50 or more leave
    // 0.2.
    const float size = Clamp01(static_cast<float>(faction.GetPeople().size()) / 50);
    // Reaches 1 at half a point from neutral, where a tenth of the change is left. It damps both
    // directions, so an extreme faction is also slow to come back.
    const float extremity = std::min(1.f, 2 * std::abs(faction.Virtue - Faction::NeutralVirtue));
    const float change = significance * (1 - 0.8f * size) * (1 - 0.9f * extremity) *
                         GameSettings::Current().gameplaySettings->VirtueChangeRateMultiplier;
    // The cap comes after the rate multiplier, so a high setting cannot push one event past 0.1.
    faction.ChangeVirtue(faction.Virtue + Clamp(change, -MaxVirtueStep, MaxVirtueStep));
}

}  // namespace VirtueHandler
