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
    return holder && holder->Capacitor && !holder->Capacitor->IsFullyCharged();
}

void PwrGeneratorComponent::RechargeTick(float elapsedTime) {
    const Ref<CapacitorComponent> capacitor = GetUnitComponents()->Capacitor;
    if (!capacitor) return;

    const GameSettings& settings = GameSettings::Current();
    const ComponentDamageEffectSettings& effects = *settings.componentDamageEffectSettings;
    const float output = GetPwrGeneratorClass()->PowerGenRate *
                         settings.gameplaySettings->PowerGeneratorRateMultiplier * elapsedTime *
                         GetEfficiency(effects.DamagedPowerGeneratorMaxAffect);
    capacitor->SetCharge(capacitor->GetCharge() +
                         output * capacitor->GetEfficiency(effects.DamagedCapacitorChargeMaxAffect));
}

void PwrGeneratorComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    holder.PowerGenerator = this;
    holder.NoteSignatureChanged();
}

void PwrGeneratorComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    holder.PowerGenerator = nullptr;
    holder.NoteSignatureChanged();
}
