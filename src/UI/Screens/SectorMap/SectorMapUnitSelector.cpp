#include "UI/Screens/SectorMap/SectorMapUnitSelector.h"

#include "Engine/Units/Unit.h"
#include "Platform/Input/Input.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "Utils/BestOf.h"

DESCRIBE(SectorMapUnitSelector) { schema.Fields(REQUIRED(sectorMap), FIELD(MaxSelectDistance)); }
DESCRIBE(SectorMapSelectableUnit) {}

void SectorMapUnitSelector::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, &SectorMapUnitSelector::OnClick);
}

void SectorMapUnitSelector::OnClick() {
    const Ref<SectorMapCurrentTargetController> selection = sectorMap->sectorMapCurrentTargetController;
    if (!selection) return;
    const Vector3 tap(sectorMap->MapAreaTransform->ScreenToLocal(Input::GetMousePosition()), 0);
    const Vector3 position = sectorMap->ConvertMapAreaLocalSectorPosition(tap);
    if (const Ref<Unit> unit = FindUnitNear(tap))
        selection->TrySelect(SectorMapSelectionItem::FromUnit(*unit));
    else if (sectorMap->CanSelectSectorPosition(position))
        selection->TrySelect(SectorMapSelectionItem::FromSectorPosition(sectorMap->sector, position));
}

Ref<Unit> SectorMapUnitSelector::FindUnitNear(Vector3 areaPosition) const {
    const auto nearest =
        BestOf(sectorMap->GetUnitItems(), [&](const Ref<SectorMapUnitItem>& item) -> std::optional<float> {
            if (!item->unit || !item->image || !item->image->IsEnabled() || !sectorMap->CanSelectUnit(*item->unit))
                return std::nullopt;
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
