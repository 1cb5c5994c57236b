/*
 * Follows the hull and shield points of one unit and recolours the images only when something has
 * changed or is flashing. SetLocalUnit clears the stored readings and paints everything once;
 * after that each Tick feeds fresh points to the gauges, which decide on flashes and repaints. The
 * target unit affects only the bearing marker. The static variant paints when its unit changes and
 * keeps no gauges.
 */
#include "UI/Controls/Units/UnitConditionControllerUI.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Platform/Widgets/Image.h"
#include "UI/Controls/Showing.h"

namespace {

// Accepts a null unit, which lets the widgets be refreshed before a unit has been set.
bool HasShields(Ref<Unit> unit) { return unit && unit->GetComponents() && unit->GetComponents()->shieldComponent; }

void EnableSegments(const ShieldSegments& segments, bool enabled) {
    for (const Ref<Image>& segment : segments)
        if (segment) segment->SetEnabled(enabled);
}

// Empty unless the class's display data forces a colour, so callers supply their own fallback.
std::optional<Colour> GetForcedIconColour(const UnitClass& unitClass) {
    const Ref<UnitClassDisplayData> display = unitClass.DisplayData;
    if (display && display->ForceThumbnailIconSpriteColor) return display->ThumbnailIconSpriteColor;
    return std::nullopt;
}

}  // namespace

DESCRIBE(UnitConditionControllerUI) {
    schema.Fields(REQUIRED(HullWidget), FIELD(ShieldBarWidgets), FIELD(ShieldBarBearingTransform),
                  FIELD(DamageShieldFlashColor), FIELD(SetHullIconSprite), FIELD(RevertHullIconToRenderSprite),
                  FIELD(RefreshOnEnable), FIELD(timeMode));
}

DESCRIBE(UnitConditionControllerStatic) { schema.Fields(REQUIRED(HullWidget), FIELD(ShieldBarWidgets)); }

// Going from 100 to 80 starts a flash and returns true, and further calls at 80 stay true while it
// runs. A first reading has nothing to compare with, so it asks for a repaint but never flashes. A
// new loss during a flash restarts its time.
bool UnitConditionControllerUI::Gauge::Follow(float points, float now) {
    const std::optional<float> before = std::exchange(LastKnownPoints, points);
    if (before && points < *before) Flash.Start(now);
    // Worked out before the flash is stopped, so the call that ends it still returns true and the
    // image gets its plain colour back.
    const bool isStale = before != points || Flash.IsRunning();
    if (Flash.IsOver(now)) Flash.Stop();
    return isStale;
}

void UnitConditionControllerUI::SetLocalUnit(Ref<Unit> unit) {
    if (std::exchange(localUnit, unit) == unit) return;
    // Without this the new unit's points would be compared with the old unit's, and a weaker unit
    // would seem to have been hit.
    CleanupOnDisable();
    if (!unit || !unit->IsValid()) return;
    RefreshShieldWidgetsActive();
    UpdateShields();
    UpdateHull();
    ShowHullIcon();
}

void UnitConditionControllerUI::SetTargetUnit(Ref<Unit> unit) {
    if (std::exchange(targetUnit, unit) != unit) RefreshShieldWidgetsActive();
}

void UnitConditionControllerUI::OnUpdate() {
    if (RefreshOnEnable) Tick();
}

void UnitConditionControllerUI::Tick() {
    if (!localUnit || !localUnit->IsValid()) return;
    RefreshShieldWidgetsActive();
    UpdateHull();
    UpdateShields();
    RepositionTargetShieldBearing();
}

void UnitConditionControllerUI::RefreshShieldWidgetsActive() {
    const bool hasShields = HasShields(localUnit);
    // The marker needs both shields on the local unit and a target to point at.
    SetShown(ShieldBarBearingTransform, hasShields && targetUnit);
    EnableSegments(ShieldBarWidgets, hasShields);
}

// Forgets the readings but lets running flashes go on. The next tick repaints without taking the
// difference for damage.
void UnitConditionControllerUI::ClearLastKnownShipData() {
    hull.LastKnownPoints.reset();
    for (Gauge& facing : facings) facing.LastKnownPoints.reset();
    lastShieldsEnabled.reset();
}

// Drops the flashes as well as the readings. The unit itself is kept, so after the component is
// enabled again points lost in the meantime do not flash.
void UnitConditionControllerUI::CleanupOnDisable() {
    hull = {};
    facings = {};
    lastShieldsEnabled.reset();
}

bool UnitConditionControllerUI::IsHullColoured() const {
    return localUnit->GetUnitClass()->GetApplyThumbnailHullColor() || !RevertHullIconToRenderSprite;
}

void UnitConditionControllerUI::ShowHullIcon() {
    const EngineKVO& engine = *localUnit->GetEngine();
    const UnitClass& unitClass = *localUnit->GetUnitClass();
    // Without SetHullIconSprite the image keeps the sprite it already has, and only its colour is
    // set.
    if (SetHullIconSprite)
        HullWidget->SetSprite(RevertHullIconToRenderSprite
                                  ? engine.engineResources->GetUnitThumbnailSpriteOrCargoClassSprite(*localUnit)
                                  : unitClass.GetThumbnailIconSprite());
    // A unit with no hull to lose shows a whole one.
    HullWidget->SetColour(GetForcedIconColour(unitClass).value_or(IsHullColoured() ? engine.GetUnitHullColor(*localUnit)
                                                                                   : Colour::White));
}

void UnitConditionControllerUI::UpdateHull() {
    const Ref<DestructableUnit> destructable = localUnit->GetDestructable();
    // The order matters: a hull that takes no colour is never followed, so it does not flash
    // either.
    if (destructable && IsHullColoured() && hull.Follow(destructable->GetCurrentHealth(), GetTime()))
        Paint(HullWidget, hull, localUnit->GetEngine()->GetUnitHullColor(*localUnit));
}

void UnitConditionControllerUI::UpdateShields() {
    if (!HasShields(localUnit)) return;
    const bool areUp = localUnit->IsShieldEnabled();
    // Empty after a reset, and so different from either state, which makes the first pass paint
    // every facing even when the shields are down.
    const bool haveSwitched = std::exchange(lastShieldsEnabled, areUp) != areUp;
    const ShieldComponent& shield = *localUnit->GetComponents()->shieldComponent;
    for (int index = 0; index < ShieldComponent::FacingCount; ++index) {
        Gauge& facing = facings[index];
        // Clearing the gauge while the shields are down makes the points on their return a first
        // reading. A facing that had 50 and comes back with 10 does not flash.
        if (!areUp) facing = {};
        const bool isStale = areUp && facing.Follow(shield.GetShieldPoints(index), GetTime());
        if (isStale || haveSwitched)
            Paint(ShieldBarWidgets[index], facing, localUnit->GetEngine()->GetUnitShieldColor(*localUnit, index));
    }
}

void UnitConditionControllerUI::Paint(Ref<Image> image, const Gauge& gauge, const Colour& colour) const {
    if (image) image->SetColour(gauge.Flash.IsLit(GetTime()) ? DamageShieldFlashColor : colour);
}

// Reads localUnit unchecked; Tick has made sure of it before the marker is moved. Facing 2, for
// example, gives twice DegreesPerShieldPoint.
std::optional<float> UnitConditionControllerUI::GetBearingAngle() const {
    if (!ShieldBarBearingTransform || !targetUnit) return std::nullopt;
    return EngineKVO::DegreesPerShieldPoint *
           static_cast<float>(localUnit->GetShieldIndex(targetUnit->GetObject().GetPosition()));
}

void UnitConditionControllerUI::RepositionTargetShieldBearing() {
    // Negated because the angle is measured clockwise.
    if (const std::optional<float> angle = GetBearingAngle())
        ShieldBarBearingTransform->SetLocalEulerAngles({0, 0, -*angle});
}

void UnitConditionControllerStatic::SetLocalUnit(Ref<Unit> unit) {
    // The unit is stored before the checks, and the colour and segment calls below read it from
    // localUnit. Setting the same unit again does not repaint it.
    if (std::exchange(localUnit, unit) == unit || !unit || !unit->IsValid()) return;
    const EngineKVO& engine = *unit->GetEngine();
    HullWidget->SetSprite(engine.engineResources->GetUnitThumbnailSpriteOrCargoClassSprite(*unit));
    HullWidget->SetColour(GetHullWidgetColor());
    RefreshShieldWidgetsActive();
    if (!HasShields(unit)) return;
    for (int index = 0; index < ShieldComponent::FacingCount; ++index)
        if (ShieldBarWidgets[index]) ShieldBarWidgets[index]->SetColour(engine.GetUnitShieldColor(*unit, index));
}

void UnitConditionControllerStatic::RefreshShieldWidgetsActive() {
    EnableSegments(ShieldBarWidgets, HasShields(localUnit));
}

// Needs a local unit. The class's hull colour comes before a forced icon colour here, the reverse
// of the order in ShowHullIcon.
Colour UnitConditionControllerStatic::GetHullWidgetColor() const {
    const UnitClass& unitClass = *localUnit->GetUnitClass();
    if (unitClass.GetApplyThumbnailHullColor()) return localUnit->GetEngine()->GetUnitHullColor(*localUnit);
    return GetForcedIconColour(unitClass).value_or(Colour::White);
}
