/*
 * Feeds the capacitor that sits in the same holder as the generator. RequiresRecharge tells
 * whether there is anything to fill, RechargeTick collects the rate and the damage, and the static
 * ChargeCapacitor does the sum, so it needs no generator component. The attachment hooks maintain
 * the holder's PowerGenerator slot and report a changed signature.
 */
#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/Rules/ComponentDamageEffectSettings.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

DESCRIBE(PwrGeneratorComponent) {}

Ref<PwrGeneratorClass> PwrGeneratorComponent::GetPwrGeneratorClass() const { return GetClassAs<PwrGeneratorClass>(); }

bool PwrGeneratorComponent::RequiresRecharge() const {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    // A generator without a holder, or in a unit without a capacitor, reports no need.
    return holder && holder->Capacitor && !holder->Capacitor->IsFullyCharged();
}

void PwrGeneratorComponent::RechargeTick(float elapsedTime) {
    if (const Ref<CapacitorComponent> capacitor = GetUnitComponents()->Capacitor)
        ChargeCapacitor(*capacitor, GetPwrGeneratorClass()->PowerGenRate, GetNormalizedDamage(), elapsedTime);
}

void PwrGeneratorComponent::ChargeCapacitor(CapacitorComponent& capacitor, float rate, float normalizedDamage,
                                            float elapsedTime) {
    const GameSettings& settings = GameSettings::Current();
    const ComponentDamageEffectSettings& effects = *settings.componentDamageEffectSettings;
    const float efficiency = 1 - normalizedDamage * effects.DamagedPowerGeneratorMaxAffect;  // as GetEfficiency
    const float output = rate * settings.gameplaySettings->PowerGeneratorRateMultiplier * elapsedTime * efficiency;
    // The capacitor's own damage cuts the gain a second time. With rate 100, multiplier 1, 0.5
    // seconds and a generator efficiency of 0.75, the output is 37.5; a capacitor efficiency of
    // 0.8 leaves 30.
    capacitor.SetCharge(capacitor.GetCharge() +
                        output * capacitor.GetEfficiency(effects.DamagedCapacitorChargeMaxAffect));
}

void PwrGeneratorComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    holder.PowerGenerator = this;
    holder.NoteSignatureChanged();
}

void PwrGeneratorComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    holder.PowerGenerator = nullptr;
    holder.NoteSignatureChanged();
}
