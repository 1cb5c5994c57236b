/*
 * Shows a unit's shields and hull and, where the world's permissions ask for auto-hiding, keeps
 * them on only while HudScreen insists or the unit is damaged or its shield disabled. The
 * world-space form first lays its ring around the unit and then runs the shared tick, whose
 * SetEnabled call lands in its own override.
 */
#include "UI/Screens/Hud/HudShieldAndHullUI.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitExtensions.h"
#include "UI/Screens/Hud/HudScreen.h"

DESCRIBE(HudShieldAndHullUI) { schema.Fields(FIELD(ShieldsRoot), FIELD(HullRoot)); }
DESCRIBE(WorldSpaceShieldAndHullUI) {
    schema.Fields(FIELD(ManualScale), FIELD(UnitShieldRingRadiusMultiplier), REQUIRED(WorldRoot), FIELD(Canvas));
}

void HudShieldAndHullUI::Tick() {
    UnitConditionControllerUI::Tick();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->GetWorld() && engine->GetWorld()->GetPermissions().AutoHidePlayerShieldAndHull)
        SetEnabled(ShouldShowShieldAndHull());
}

bool HudShieldAndHullUI::ShouldShowShieldAndHull() const {
    const Ref<HudScreen> hud = HudScreen::Instance();
    if (hud && hud->AlwaysShowShieldAndHull()) return true;
    const Ref<Unit> unit = GetLocalUnit();
    return unit && (UnitExtensions::IsShieldDamaged(*unit) || UnitExtensions::IsHullDamaged(*unit) ||
                    UnitExtensions::IsShieldDisabled(*unit));
}

void HudShieldAndHullUI::SetEnabled(bool enabled) {
    // Either root may be unset, and comparing first spares a SetActive call on ticks that change
    // nothing.
    for (const Ref<SceneObject>& root : {HullRoot, ShieldsRoot})
        if (root && root->IsActiveSelf() != enabled) root->SetActive(enabled);
}

void WorldSpaceShieldAndHullUI::Tick() {
    const Ref<Unit> unit = GetLocalUnit();
    if (unit && unit->IsValid() && unit->GetUnitClass()) {
        const UnitClass& unitClass = *unit->GetUnitClass();
        const Vector3 offset = unitClass.DisplayData ? unitClass.DisplayData->HudCompassManualFudgeOffset : Vector3();
        WorldRoot->SetPosition(unit->GetObject().GetPosition() + offset);
        WorldRoot->SetEulerAngles({0, unit->GetObject().GetEulerAngles().y, 0});
        WorldRoot->SetLocalScale(Vector3(GetScale(unitClass)));
    }
    HudShieldAndHullUI::Tick();
}

float WorldSpaceShieldAndHullUI::GetScale(const UnitClass& unitClass) const {
    const float fudge = unitClass.DisplayData ? unitClass.DisplayData->HudCompassRadiusFudgeMultiplier : 1.f;
    // ManualScale is added, not multiplied: with 0, a multiplier of 1, a ring radius of 12 and a
    // fudge of 1.5 the scale is 0 + 1 * 12 * 1.5 = 18.
    return ManualScale + UnitShieldRingRadiusMultiplier * unitClass.GetShieldRingRadius() * fudge;
}

void WorldSpaceShieldAndHullUI::SetEnabled(bool enabled) {
    if (Canvas && Canvas->IsActiveSelf() != enabled) Canvas->SetActive(enabled);
}

void WorldSpaceShieldAndHullUI::RepositionTargetShieldBearing() {
    const Ref<Unit> unit = GetLocalUnit();
    const Ref<Unit> target = GetTargetUnit();
    if (!ShieldBarBearingTransform || !unit || !target) return;
    const int facing = unit->GetShieldIndex(target->GetObject().GetPosition());
    // Each shield facing spans 60 degrees, so index 2 turns the bar to 120. The 90 about x lays it
    // flat.
    ShieldBarBearingTransform->SetLocalEulerAngles({90, 60.f * static_cast<float>(facing), 0});
}
