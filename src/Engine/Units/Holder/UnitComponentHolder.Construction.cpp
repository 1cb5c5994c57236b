/*
 * Takes a unit through being built and being dismantled, using constructionProgress as the measure
 * of both: it climbs to 1 while building and falls to 0 while dismantling. The start methods set
 * the state, the tick methods move the progress, and crossing an end calls the matching
 * completion. Changes of state refresh whether the unit can be docked at. Finishing a dismantle
 * pays the owner, clears out the people and destroys the unit.
 */
#include "Engine/Units/Holder/UnitComponentHolder.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

void UnitComponentHolder::SetConstructionProgress(float value) { constructionProgress = Clamp01(value); }

void UnitComponentHolder::SetConstructionState(ConstructionState value) {
    constructionState = value;
    RefreshDockable();
}

void UnitComponentHolder::StartConstruction() {
    constructionProgress = 0;
    constructionState = ConstructionState::Constructing;
    RefreshDockable();
    // Needs the progress reset above, so that the hull begins at ConstructionInitialHealth.
    SetHealthForConstructionProgress();
}

// Maps progress onto the span from the initial share to full: an initial 0.2 at progress 0.5 gives
// 0.6 of the maximum.
void UnitComponentHolder::SetHealthForConstructionProgress() {
    unit->GetDestructable()->SetHealthNormalized(
        Lerp(GameSettings::Current().ConstructionInitialHealth, 1, constructionProgress));
}

void UnitComponentHolder::TickConstruction(float elapsedTime) {
    const GameSettings& settings = GameSettings::Current();
    const UnitClass& unitClass = *GetUnitClass();
    const float hitPointsBuilt = elapsedTime / settings.ConstructionTimePerHp * unitClass.ConstructionRateMultiplier;
    constructionProgress += hitPointsBuilt / unitClass.maxHealth;

    DestructableUnit& hull = *unit->GetDestructable();
    // Adds to the health instead of deriving it from progress, so damage taken while building is
    // not wiped out. The factor leaves out the share granted at the start: with 1000 maximum and
    // 0.2 initial, 50 points built add 0.05 progress and 40 health, which takes the hull from 200
    // to 1000.
    hull.SetCurrentHealth(hull.GetCurrentHealth() + hitPointsBuilt * (1 - settings.ConstructionInitialHealth));
    hull.ClampHealth();
    if (constructionProgress >= 1) CompleteConstruction();
}

void UnitComponentHolder::CompleteConstruction() {
    // The last tick usually overshoots, so progress is brought back to exactly 1.
    constructionProgress = 1;
    constructionState = ConstructionState::Constructed;
    RefreshDockable();
    engine->NotifyUnitConstructionFinished(*unit, false);
}

void UnitComponentHolder::StartDismantle() {
    constructionState = ConstructionState::Dismantling;
    RefreshDockable();
    if (!IsFullyDecloaked()) cloakComponent->StartDecloak();
    MovePeopleFromDismantledUnit();
    UndockAllDockedUnits();
}

void UnitComponentHolder::TickDismantling(float elapsedTime) {
    const UnitClass& unitClass = *GetUnitClass();
    // Starts from the current progress, so a half-built unit comes apart in half the time. Hull
    // health is left as it is.
    constructionProgress -= elapsedTime / GameSettings::Current().DismantlingTimePerHp *
                            unitClass.ConstructionRateMultiplier / unitClass.maxHealth;
    if (constructionProgress <= 0) CompleteDismantling();
}

void UnitComponentHolder::CompleteDismantling() {
    engine->NotifyUnitFinishingDismantling(*unit);
    // The refund is worked out from the unit's current value, so it has to precede SafeDestroy.
    RefundCreditsPostDismantling();
    // Repeated from StartDismantle to catch people who came aboard since.
    MovePeopleFromDismantledUnit();
    unit->SafeDestroy();
}

void UnitComponentHolder::RefundCreditsPostDismantling() {
    const Ref<Faction> owner = unit->GetFaction();
    if (!owner) return;
    const GameplaySettings& gameplay = *GameSettings::Current().gameplaySettings;
    const float share = UnitExtensions::IsStation(*unit) ? gameplay.DismantledStationRefundPercent
                                                         : gameplay.DismantledShipRefundPercent;
    const int refund = RoundToInt(share * static_cast<float>(unit->CalculateCurrentMoneyValue()));
    if (refund > 0) owner->ApplyTransaction(refund, FactionTransactionType::UnitDismantled, {}, {}, {}, GetUnitClass());
}

void UnitComponentHolder::MovePeopleFromDismantledUnit() {
    const Ref<Faction> owner = unit->GetFaction();
    const Ref<Person> leader = owner && owner->GetFactionAI() ? owner->GetLeaderPerson() : nullptr;
    // The leader is dealt with first, so that the faction AI can pick a station before the loop
    // empties the unit.
    if (leader && leader->GetCurrentUnit() == unit) owner->GetFactionAI()->PlaceLeaderAtBestStation();

    // Loops over a copy, as moving or killing a person can change the people list.
    for (const Ref<Person>& person : std::vector(people)) {
        if (!person) continue;
        // Others are simply left without a unit, but the local player is respawned, or killed if
        // that fails.
        if (!person->IsLocalPlayer())
            person->SetCurrentUnit({});
        else if (!engine->GetWorld()->TryRespawn(*person))
            person->TryKill();
    }
}
