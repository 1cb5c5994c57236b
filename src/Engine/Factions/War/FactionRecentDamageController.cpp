/*
 * Weighs incoming harm and stores it on the damaged faction, in one record per source faction.
 * Hits go through HandleDamageFromSource, while the two Calculate functions only return a figure
 * for a lost unit or person and store nothing.
 */
#include "Engine/Factions/War/FactionRecentDamageController.h"

#include "Common/Units/DamageDirectType.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Units/UnitClass.h"

namespace FactionRecentDamageController {

void HandleDamageFromSource(Faction& damagedFaction, float damage, Ref<Faction> sourceFaction, Ref<Unit>,
                            DamageDirectType damageDirectType) {
    if (!sourceFaction || sourceFaction == damagedFaction) return;

    const FactionRecentDamageSettings& settings = Faction::GetRecentDamageSettings();
    FactionRecentDamage& record = damagedFaction.GetOrCreateRecentDamageItem(*sourceFaction);
    // Harm compounds: with a scale of 0.04 and a factor of 0.01, 100 damage on top of 50 already
    // held weighs 100 * 0.04 * 1.5 = 6.
    float weight = damage * settings.RecentAttacksDamageScale *
                   (1 + settings.RecentAttacksExistingDamageFactor * record.GetRecentDamageReceived());

    if (damageDirectType == DamageDirectType::Indirect) {
        weight *= settings.IndirectDamageMultiplier;
        const Ref<FactionAIBase> ai = damagedFaction.GetFactionAI();
        // The AI's extra multiplier applies only between two AI factions, on top of the general
        // indirect one.
        if (ai && damagedFaction.IsAIFactionType() && sourceFaction->IsAIFactionType())
            weight *= ai->GetDamageMultiplierForIndirectFireFromNpcFaction(*sourceFaction);
    }
    record.AddToRecentDamageReceived(weight);
    record.TimeOfLastDamageReceived = Time::Now();
}

float CalculateDamageFromLostUnit(const UnitClass& unitClass) {
    const FactionRecentDamageSettings& settings = Faction::GetRecentDamageSettings();
    // With the default settings, a unit worth 500,000 credits is halfway between 16 and 1000, so
    // it counts as 508.
    return Lerp(settings.MinDamageReceivedPerDestroyedUnit, settings.MaxDamageReceivedPerDestroyedUnit,
                unitClass.SaleCost / settings.DestroyedUnitReferenceCreditsValue);
}

float CalculateDamageFromLostPerson() { return Faction::GetRecentDamageSettings().DamageReceivedPerKilledPerson; }

}  // namespace FactionRecentDamageController
