/*
 * Fills the HUD panel that describes the foreign unit and drives the missile lock mark.
 * SetForeignUnit stores the unit and refreshes everything at once; after that OnUpdate keeps the
 * panel current. The work is split in two: RefreshStatic writes names, class and sector icons on a
 * timer, while RefreshVolatile updates colour, distance and construction state and decides when
 * the static half is due. The volatile half does nothing without LocalUnit. The lock component
 * polls by itself and only takes its unit from SetForeignUnit.
 */
#include "UI/Screens/Hud/UnitInfoUI.h"

#include "Common/Units/UnitType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitConstructionControllerUI.h"
#include "UI/Controls/Units/UnitInfoHelper.h"
#include "UI/Controls/Units/UnitPathIconsDisplay.h"
#include "UI/Screens/Hud/Showing.h"
#include "UI/Screens/UniverseMap/SectorDisplayIcons.h"

namespace {

// Text written at 10.0 s is written again on the first update after 11.5 s.
constexpr float StaticRefreshSeconds = 1.5f;
constexpr float SpeedLabelSeconds = 0.3f;
constexpr std::size_t LongClassName = 16;

using HudShowing::SetShown;

// Static units and units without an active body count as standing still, so there is no missing
// rigid body to read.
float CurrentSpeed(const Unit& unit) {
    if (unit.IsStatic() || !unit.GetActiveUnit() || !unit.GetActiveUnit()->GetUnitRigidBody()) return 0;
    return Length(unit.GetActiveUnit()->GetUnitRigidBody()->GetVelocity());
}

bool IsNormalShipClass(const Unit& unit) {
    return unit.GetUnitType() == UnitType::Ship && unit.GetUnitClass() &&
           unit.GetUnitClass()->shipType == ShipType::Normal;
}

}  // namespace

DESCRIBE(TargetMissileLockController) { schema.Fields(REQUIRED(ToggleObject)); }
DESCRIBE(UnitInfoUI) {
    schema.Fields(FIELD(sectorDisplayIcons), FIELD(UnitConstructionController), FIELD(unitPathIconsDisplay),
                  FIELD(ClassLabel), FIELD(DistanceLabel), REQUIRED(NameLabel), FIELD(JumpGateNameLabel),
                  FIELD(SpeedLabel), REQUIRED(InfoRoot), FIELD(SpeedRoot), FIELD(targetMissileLockController));
}

void TargetMissileLockController::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The order of the tests keeps a null TargetUnit from being dereferenced. SetShown runs
    // whatever the result, so the mark also goes out when the target is lost or changes sector.
    const bool lockable =
        TargetUnit && TargetUnit->IsValidAndNotDestroyed() && TargetUnit->GetSector() == engine->GetActiveSector() &&
        (TargetUnit->GetUnitType() == UnitType::Ship || TargetUnit->GetUnitType() == UnitType::Station);
    SetShown(*ToggleObject, lockable && engine->GetMissileLockController().HasMissileLock(*TargetUnit));
}

void UnitInfoUI::SetForeignUnit(Ref<Unit> unit) {
    // Passing the same unit again does nothing, so it neither rewrites the labels nor restarts the
    // static timer.
    if (unit == foreignUnit) return;
    foreignUnit = unit;
    // The old unit's count must not survive, since a new unit without cargo never overwrites it.
    cargoLastCount = -1;
    Refresh();
    if (unit) {
        if (unit->CargoComponent) cargoLastCount = unit->CargoComponent->Quantity;
        // The class label is shown or hidden only here, on a change of unit; RefreshStatic changes
        // its text but not its visibility.
        if (ClassLabel) SetShown(ClassLabel->GetObject(), IsNormalShipClass(*unit));
    }
    if (targetMissileLockController) targetMissileLockController->TargetUnit = unit;
}

void UnitInfoUI::Refresh() {
    RefreshInfoRoot();
    if (!foreignUnit) return;
    // The static half stamps its time, so the volatile half that follows does not run it a second
    // time.
    RefreshStatic();
    RefreshVolatile();
}

void UnitInfoUI::OnUpdate() {
    RefreshInfoRoot();
    if (foreignUnit) RefreshVolatile();
}

void UnitInfoUI::RefreshInfoRoot() { SetShown(*InfoRoot, static_cast<bool>(foreignUnit)); }

// Has to agree with the visibility chosen in RefreshStatic, or the text would land in a hidden
// label: a wormhole uses JumpGateNameLabel if there is one, everything else NameLabel.
Ref<Label> UnitInfoUI::GetNameLabel() const {
    const bool gate = foreignUnit && foreignUnit->GetUnitType() == UnitType::Wormhole && JumpGateNameLabel;
    return gate ? JumpGateNameLabel : NameLabel;
}

void UnitInfoUI::RefreshStatic() {
    lastTimeRefreshStatic = Time::Now();
    if (!foreignUnit) return;
    showingShipNameInLabel = false;
    const bool wormhole = foreignUnit->GetUnitType() == UnitType::Wormhole;
    if (JumpGateNameLabel) SetShown(JumpGateNameLabel->GetObject(), wormhole);
    SetShown(NameLabel->GetObject(), !wormhole || !JumpGateNameLabel);

    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = foreignUnit->GetFaction();
    // A class name of 17 characters asks for the short form, one of 16 does not.
    const bool preferShortUnitName = foreignUnit->GetClassName().size() > LongClassName;
    const bool preferShortFactionName = !faction || faction->factionType != FactionType::Bar;
    const bool pilotNames = engine->GetWorld() && engine->GetWorld()->UsePilotNamesAsDesignations;
    const UnitLabel label = UnitNamer::GetNameWithFactionAndFleet(engine->GetLocalFaction(), *foreignUnit, pilotNames,
                                                                  preferShortUnitName, preferShortFactionName);
    GetNameLabel()->SetText(label.Text);
    // Kept for the class line below, which adds the quoted ship name only if the main label does
    // not show it already.
    showingShipNameInLabel = label.ShowingShipName;

    if (sectorDisplayIcons) {
        const Ref<Sector> beyond = UnitInfoHelper::GetForeignUnitDiscoveredTargetSector(*foreignUnit);
        SetShown(sectorDisplayIcons->GetObject(), static_cast<bool>(beyond));
        if (beyond) {
            sectorDisplayIcons->sector = beyond;
            sectorDisplayIcons->Refresh();
        }
    }

    // Bringing the count up to date stops RefreshVolatile from seeing the same cargo change again
    // on every update.
    if (foreignUnit->CargoComponent) cargoLastCount = foreignUnit->CargoComponent->Quantity;
    if (foreignUnit->GetUnitType() == UnitType::Ship && foreignUnit->GetComponents() && ClassLabel) {
        std::string text = foreignUnit->GetClassAndSeriesName(false);
        const std::string& shipName = foreignUnit->GetComponents()->GetShipName();
        if (!showingShipNameInLabel && !shipName.empty()) text += " \"" + shipName + "\"";
        ClassLabel->SetText(text);
    }
    RefreshSpeedRoot();
}

void UnitInfoUI::RefreshSpeedRoot() {
    if (!SpeedRoot || !foreignUnit) return;
    // Checked from the volatile half as well, so a unit whose construction ends gets its speed
    // display without waiting for the static timer.
    const bool building =
        foreignUnit->GetComponents() && foreignUnit->GetComponents()->IsUnderConstructionOrDismantling();
    SetShown(*SpeedRoot, !foreignUnit->IsStatic() && !building);
}

void UnitInfoUI::RefreshVolatile() {
    // Leaving here also skips the timed static refresh, so the panel keeps its last text while
    // either unit is missing or the target has no active unit.
    if (!LocalUnit || !foreignUnit || !foreignUnit->GetActiveUnit()) return;
    if (unitPathIconsDisplay) unitPathIconsDisplay->SetUnit(foreignUnit);
    if (UnitConstructionController) {
        UnitConstructionController->unit = foreignUnit;
        UnitConstructionController->Refresh();
    }
    RefreshSpeedRoot();
    const bool cargoChanged = foreignUnit->CargoComponent && foreignUnit->CargoComponent->Quantity != cargoLastCount;
    // Any of three things makes the static half due: the -1 set by Invalidate, its age, or a new
    // cargo quantity. A container going from 10 to 8 is therefore rewritten at once.
    if (lastTimeRefreshStatic < 0 || Time::Now() - lastTimeRefreshStatic > StaticRefreshSeconds || cargoChanged)
        RefreshStatic();

    GetNameLabel()->SetColour(UnitInfoHelper::GetUnitDisplayColor(*foreignUnit, LocalUnit->GetFaction()));
    if (DistanceLabel)
        DistanceLabel->SetText(TextFormattingHelper::FormatDistance(
            Distance(LocalUnit->GetObject().GetPosition(), foreignUnit->GetObject().GetPosition())));
    // The number changes about three times a second at most. It is rounded to a whole value, by
    // default with halves going to the even side: 12.6 gives 13 and 12.5 gives 12.
    if (SpeedLabel && Time::Now() - lastTimeUpdatedSpeedLabel > SpeedLabelSeconds) {
        lastTimeUpdatedSpeedLabel = Time::Now();
        SpeedLabel->SetText(TextFormattingHelper::FormatSpeed(std::nearbyint(CurrentSpeed(*foreignUnit))));
    }
}
