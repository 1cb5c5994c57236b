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
#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "Utils/BestOf.h"

DESCRIBE(SectorMapUnitSelector) { schema.Fields(REQUIRED(sectorMap), FIELD(labelDrawer), FIELD(MaxSelectDistance)); }
DESCRIBE(SectorMapSelectableUnit) {}

namespace {

bool IsSelectableIcon(const SectorMap& map, const SectorMapUnitItem& item) {
    return item.unit && item.image && item.image->IsEnabled() && map.CanSelectUnit(*item.unit);
}

}  // namespace

void SectorMapUnitSelector::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, &SectorMapUnitSelector::OnClick);
}

void SectorMapUnitSelector::OnClick() {
    const Ref<SectorMapCurrentTargetController> selection = sectorMap->sectorMapCurrentTargetController;
    if (!selection) return;
    const Vector2 pointer = Input::GetMousePosition();
    const Vector3 tap(sectorMap->MapAreaTransform->ScreenToLocal(pointer), 0);
    const Vector3 position = sectorMap->ConvertMapAreaLocalSectorPosition(tap);
    // A name is as good a place to tap as its icon, and better than another icon beside it or a ship passing under it:
    // it is written over them.
    Ref<Unit> unit = labelDrawer ? labelDrawer->GetUnitLabelledAt(pointer) : nullptr;
    if (unit && !sectorMap->CanSelectUnit(*unit)) unit = nullptr;
    if (!unit) unit = FindUnitAt(pointer);
    if (!unit) unit = FindUnitNear(tap);
    if (unit)
        selection->TrySelect(SectorMapSelectionItem::FromUnit(*unit));
    else if (sectorMap->CanSelectSectorPosition(position))
        selection->TrySelect(SectorMapSelectionItem::FromSectorPosition(sectorMap->sector, position));
}

Ref<Unit> SectorMapUnitSelector::FindUnitAt(Vector2 screenPoint) const {
    for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems())
        if (IsSelectableIcon(*sectorMap, *item) && WidgetRect::Of(*item->image).ContainsScreenPoint(screenPoint))
            return item->unit;
    return nullptr;
}

Ref<Unit> SectorMapUnitSelector::FindUnitNear(Vector3 areaPosition) const {
    const auto nearest =
        BestOf(sectorMap->GetUnitItems(), [&](const Ref<SectorMapUnitItem>& item) -> std::optional<float> {
            if (!IsSelectableIcon(*sectorMap, *item)) return std::nullopt;
            const float distance = Distance(areaPosition, item->GetObject().GetLocalPosition());
            return distance < MaxSelectDistance ? std::optional(-distance) : std::nullopt;
        });
    return nearest ? nearest->unit : nullptr;
}

void SectorMapSelectableUnit::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, &SectorMapSelectableUnit::OnClick);
}

void SectorMapSelectableUnit::OnClick() {
    const Ref<Unit> unit = GetComponent<SectorMapUnitItem>()->unit;
    if (unit && !unit->IsPlayerCurrentUnit()) HudScreen::Instance()->SetCurrentTarget(unit);
}
