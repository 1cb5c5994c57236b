/*
 * Keeps one selected item, either a unit or a bare position, and derives the map mark and the
 * whole panel from it. A pick from outside goes through TrySelect, which may refuse it, stores it,
 * passes a unit on to the HUD, redraws the panel and then tells listeners. Tick first drops a
 * selection that is no longer valid, then updates only what can change from frame to frame: the
 * mark and the faction root. Labels, menus and buttons change only in Refresh, so code that writes
 * SelectedObject directly has to call it afterwards.
 */
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Popups/FleetPopupMenu.h"
#include "UI/Controls/Popups/SectorPositionPopupMenu.h"
#include "UI/Controls/Popups/UnitPopupMenu.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/UnitWidgets.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Screens/Factions/FactionContextButton.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Intel/SectorPositionContextButton.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

DESCRIBE(SectorMapCurrentTargetController) {
    // What is listed as REQUIRED is used below without a null test, while SelectionImage and
    // SelectedUnitConditionControllerUI are tested before use.
    schema.Fields(REQUIRED(sectorMap), FIELD(EnabledSelectedUnitContextMenu), FIELD(SyncSelectionWithHud),
                  FIELD(SelectionImage), FIELD(SelectedImageUnitSprite), FIELD(SelectedImagePositionSprite),
                  REQUIRED(SelectedUnitLabel), REQUIRED(SelectedUnitFactionLabel), REQUIRED(SelectedUnitFactionRoot),
                  FIELD(SelectedUnitConditionControllerUI), REQUIRED(UnitDisplayButton),
                  REQUIRED(SelectedFactionContextButton), REQUIRED(SelectedSectorPositionContextButton),
                  REQUIRED(unitPopupMenu), REQUIRED(fleetPopupMenu), REQUIRED(sectorPositionPopupMenu));
}

// Only stores the item: OnSelecting is not asked, no event is raised and nothing is redrawn. A
// null unit empties the selection.
void SectorMapCurrentTargetController::SetSelectedUnit(Ref<Unit> unit) {
    SelectedObject = unit ? std::optional(SectorMapSelectionItem::FromUnit(*unit)) : std::nullopt;
}

Ref<Faction> SectorMapCurrentTargetController::GetSelectedFaction() const {
    return GetSelectedUnit() ? GetSelectedUnit()->GetFaction() : nullptr;
}

Ref<Fleet> SectorMapCurrentTargetController::GetSelectedFleet() const {
    return GetSelectedUnit() ? UnitExtensions::GetFleet(*GetSelectedUnit()) : nullptr;
}

bool SectorMapCurrentTargetController::IsUnitValidForSelection(Ref<Unit> unit) const {
    // The unit may be null here, for instance when the HUD has no target, so the test that takes
    // the pointer has to stay ahead of the one that dereferences it.
    return sectorMap->ShouldShowUnitOnMap(unit, sector) && sectorMap->CanSelectUnit(*unit);
}

bool SectorMapCurrentTargetController::TrySelect(const SectorMapSelectionItem& item) {
    // An empty OnSelecting accepts everything. A refusal returns before anything is stored, so the
    // earlier selection stays whole.
    if (OnSelecting && !OnSelecting(item)) return false;
    SelectedObject = item;
    const Ref<HudScreen> hud = HudScreen::Instance();
    // The HUD follows only for a unit in the active sector; picking a position, or browsing
    // another sector, leaves its target alone.
    if (SyncSelectionWithHud && hud && item.unit && sector && sector->IsActive()) hud->SetCurrentTarget(item.unit);
    Refresh();
    SelectedObjectChanged(*this, SelectedObject);
    return true;
}

// Listeners of SelectedObjectChanged are not told, whether this is called directly or through
// AutoDeselectObject.
void SectorMapCurrentTargetController::ClearSelection() {
    SelectedObject.reset();
    Refresh();
}

void SectorMapCurrentTargetController::AutopickHudTarget() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !sector) return;
    const Ref<HudScreen> hud = HudScreen::Instance();
    const Ref<Unit> target = hud ? hud->GetCurrentTarget() : nullptr;
    // When the HUD target fails these tests the present selection is kept, not cleared; the panel
    // is redrawn either way.
    if (engine->IsPlayerPilot() && sector->IsActive() && IsUnitValidForSelection(target)) SetSelectedUnit(target);
    Refresh();
}

void SectorMapCurrentTargetController::AutoDeselectObject() {
    if (SelectedObject && !IsSelectedObjectValid()) ClearSelection();
}

void SectorMapCurrentTargetController::Tick() {
    // Runs even without a sector, and before the mark is placed, so that the mark does not follow
    // an item that has just become invalid.
    AutoDeselectObject();
    if (!sector) return;
    UpdateSelectionImage();
    RefreshFactionRootEnabled();
}

void SectorMapCurrentTargetController::Refresh() {
    UpdateSelectionImage();
    RefreshFactionRootEnabled();
    RefreshSelectedUnitLabel();
    RefreshSelectedFactionLabel();
    RefreshContextButtons();
    RefreshSelectedConditionControllerUI();
}

void SectorMapCurrentTargetController::UpdateSelectionImage() {
    if (!SelectionImage) return;
    const Ref<Unit> unit = GetSelectedUnit();
    // A selected item that had a unit but whose unit is now null counts as neither case, so the
    // mark is hidden.
    SelectionImage->SetEnabled(unit || IsSelectedSectorPosition());
    // This return also guards the dereference of SelectedObject below, as an enabled image implies
    // that something is selected.
    if (!SelectionImage->IsEnabled()) return;
    SelectionImage->SetSprite(unit ? SelectedImageUnitSprite : SelectedImagePositionSprite);
    SelectionImage->GetObject().SetLocalPosition(
        sectorMap->ConvertWorldToScreen(SelectedObject->GetActualWorldPosition()));
    // For a position the unit is null, and the map is asked for a bracket size all the same.
    SelectionImage->GetWidgetRect().SetSize(Vector2(sectorMap->GetUnitBracketsDrawSize(unit)));
}

void SectorMapCurrentTargetController::RefreshFactionRootEnabled() {
    SelectedUnitFactionRoot->SetActive(GetSelectedUnit() && GetSelectedUnit()->ShowWithOwnershipColours());
}

void SectorMapCurrentTargetController::RefreshSelectedUnitLabel() {
    if (const Ref<Unit> unit = GetSelectedUnit())
        SelectedUnitLabel->SetText(UnitExtensions::GetFriendlyNameForLocalFaction(*unit));
    else if (IsSelectedSectorPosition())
        SelectedUnitLabel->SetText(UnitExtensions::GetSectorLocationText(SelectedObject->SectorPosition));
    else
        SelectedUnitLabel->SetText(NoTargetText);
}

void SectorMapCurrentTargetController::RefreshSelectedFactionLabel() {
    // A unit without a faction reads "[None]" here, but with no unit the line is blank. So an
    // empty selection shows "[None]" once, in the unit label, and a position shows its location
    // with nothing under it.
    if (const Ref<Faction> faction = GetSelectedFaction())
        SelectedUnitFactionLabel->SetText(FactionExtensions::GetDescriptiveFactionNameIncludingPilotName(*faction));
    else
        SelectedUnitFactionLabel->SetText(GetSelectedUnit() ? NoTargetText : "");
}

void SectorMapCurrentTargetController::RefreshContextButtons() {
    const Ref<Unit> unit = GetSelectedUnit();
    const bool offersUnit = EnabledSelectedUnitContextMenu && unit;
    const bool isOwn = unit && unit->IsOwnedByPlayer();

    // Has to be set before the next line, which reads it back to decide whether the menu shows.
    // For a unit the player does not own it is null.
    fleetPopupMenu->fleet = isOwn ? GetSelectedFleet() : nullptr;
    SetShown(fleetPopupMenu, offersUnit && FleetsHelper::ShouldShowFleetContextMenu(fleetPopupMenu->fleet));
    fleetPopupMenu->Refresh();
    unitPopupMenu->unit = unit;
    SetShown(unitPopupMenu, offersUnit);
    UnitDisplayButton->SetUnit(offersUnit ? unit : nullptr);
    SetShown(UnitDisplayButton, offersUnit);  // without a unit it would go on showing the last one's picture
    // Offered only for units of others: a foreign unit gives its faction here and no fleet above,
    // an own unit the reverse.
    SelectedFactionContextButton->SetFaction(offersUnit && !isOwn ? GetSelectedFaction() : nullptr);
    RefreshSelectedSectorTargetButton();
}

void SectorMapCurrentTargetController::RefreshSelectedSectorTargetButton() {
    std::optional<SectorTarget> position;
    if (EnabledSelectedUnitContextMenu && IsSelectedSectorPosition())
        position = SelectedObject->ToSectorTargetPosition();
    // Without a position a default target replaces the old one, so the hidden menu does not hold
    // on to the last place selected.
    sectorPositionPopupMenu->sectorTarget = position.value_or(SectorTarget());
    SetShown(sectorPositionPopupMenu, position.has_value());
    SelectedSectorPositionContextButton->SetTarget(position);
}

void SectorMapCurrentTargetController::RefreshSelectedConditionControllerUI() {
    if (!SelectedUnitConditionControllerUI) return;
    const Ref<Unit> unit = GetSelectedUnit();
    // Asteroids are left out even when they have a destructable part.
    const bool hasCondition = unit && unit->GetDestructable() && unit->GetUnitType() != UnitType::Asteroid;
    SetShown(SelectedUnitConditionControllerUI, hasCondition);
    // While hidden the control keeps its previous unit, which is replaced before it matters again.
    if (hasCondition) SelectedUnitConditionControllerUI->SetLocalUnit(unit);
}
