/*
 * Handles a tap in three steps: the press records where the icons stand, the release records where
 * the pointer let go, and the click combines both to pick a unit or a position. The selection
 * itself goes through the map's current target controller, and without one a click does nothing.
 * The second component here bypasses all this and sends its own icon's unit straight to the HUD.
 */
#include "UI/Screens/SectorMap/SectorMapUnitSelector.h"

#include "Engine/Units/Unit.h"
#include "Platform/Input/Input.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

DESCRIBE(SectorMapUnitSelector) { schema.Fields(REQUIRED(sectorMap), FIELD(MaxSelectDistance)); }
DESCRIBE(SectorMapSelectableUnit) {}

// The button must sit on the same object as this component.
void SectorMapUnitSelector::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, &SectorMapUnitSelector::OnClick);
}

void SectorMapUnitSelector::OnClick() {
    const Ref<SectorMapCurrentTargetController> selection = sectorMap->sectorMapCurrentTargetController;
    if (!selection) return;
    // Taking the release point also empties it, so it serves one click only. A click with no
    // recorded release falls back to the mouse position.
    const Vector2 pointer = std::exchange(releasedAt, std::nullopt).value_or(Input::GetMousePosition());
    const Ref<Unit> unit = FindNearestUnit(pointer);
    // Cleared only after the search, which reads these positions.
    iconsAtPress.clear();
    if (unit) {
        selection->TrySelect(SectorMapSelectionItem::FromUnit(*unit));
        return;
    }
    // Pixels are first turned into the map area's local coordinates, which the map then converts
    // to a position in the sector.
    const Vector3 tap(sectorMap->MapAreaTransform->ScreenToLocal(pointer), 0);
    const Vector3 position = sectorMap->ConvertMapAreaLocalSectorPosition(tap);
    if (sectorMap->CanSelectSectorPosition(position))
        selection->TrySelect(SectorMapSelectionItem::FromSectorPosition(sectorMap->sector, position));
}

void SectorMapUnitSelector::OnPointerDown(const PointerEvent&) {
    // Each press starts a new record, replacing one left by a press that did not end in a click.
    iconsAtPress.clear();
    for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems())
        if (item->unit && item->image && item->image->IsEnabled())
            iconsAtPress.emplace_back(item->unit, WidgetRect::Of(*item->image).LocalToScreen({}));
}

// Of icons at the same distance the one added to the map first. An icon is where it stood as the finger came down,
// when it was shown then.
Ref<Unit> SectorMapUnitSelector::FindNearestUnit(Vector2 screenPoint) const {
    Ref<Unit> nearest;
    // Starting at the limit makes it exclusive: with a limit of 100, icons at 60 and 40 pixels
    // yield the one at 40, and a lone icon at exactly 100 yields none.
    float nearestDistance = MaxSelectDistance;
    for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems()) {
        if (!item->unit || !item->image || !item->image->IsEnabled() || !sectorMap->CanSelectUnit(*item->unit))
            continue;
        Vector2 icon = WidgetRect::Of(*item->image).LocalToScreen({});
        // An icon that was not recorded at the press keeps its present position.
        for (const auto& [unit, pressedAt] : iconsAtPress)
            if (unit == item->unit) icon = pressedAt;
        if (const float distance = Distance(screenPoint, icon); distance < nearestDistance) {
            nearest = item->unit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void SectorMapSelectableUnit::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, &SectorMapSelectableUnit::OnClick);
}

void SectorMapSelectableUnit::OnClick() {
    const Ref<Unit> unit = GetComponent<SectorMapUnitItem>()->unit;
    // The unit the player is in cannot become its own target.
    if (unit && !unit->IsPlayerCurrentUnit()) HudScreen::Instance()->SetCurrentTarget(unit);
}
