/*
 * Gives a wreck its name and its end. Init links it to its unit and sets the expiry time, and Tick
 * destroys the unit once that time has passed and the player is not watching. A watched wreck
 * stays, and is tested again on later ticks.
 */
#include "Engine/Units/UnitDebris.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(UnitDebris) { schema.Fields(FIELD(Expires), FIELD(RelatedUnitClass), FIELD(ScrapQuantity)); }

void UnitDebris::Init() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return Log::Error("Engine null");
    unit = GetComponent<Unit>();
    unit->DebrisComponent = this;
    expiryTime = engine->ScenarioElapsedTime + GameSettings::Current().DebrisLifetime;
}

void UnitDebris::UpdateName() {
    unit->UnitName =
        RelatedUnitClass ? Format("{0} Debris", RelatedUnitClass->GetClassAndSeriesName(false)) : "Ship Debris";
}

void UnitDebris::Tick() {
    if (!unit || !Expires || !unit->GetEngine()) return;
    if (expiryTime >= unit->GetEngine()->ScenarioElapsedTime || IsWatchedByPlayer()) return;
    // Clears the pointer before destroying, so a further Tick stops at its first check.
    std::exchange(unit, {})->SafeDestroy();
}

bool UnitDebris::IsWatchedByPlayer() const {
    if (!unit->IsInActiveSector()) return false;
    const Ref<ActiveUnit> model = unit->GetActiveUnit();
    const float sight = GameSettings::Current().ExpireCargoInActiveSceneDistanceFromCamera;
    // Within the active sector, the player's own wreck counts as watched at any distance.
    return unit->IsOwnedByPlayer() || (model && model->GetLastDistanceFromCamera() <= sight);
}
