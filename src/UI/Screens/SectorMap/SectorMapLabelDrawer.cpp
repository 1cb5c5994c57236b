#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"

#include <algorithm>

#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

DESCRIBE(SectorMapLabelDrawer) {
    schema.Fields(REQUIRED(sectorMap), REQUIRED(LabelPrefab), REQUIRED(LabelHolderTransform), FIELD(LabelOffsetFudge),
                  FIELD(KeepClearOf));
}

void SectorMapLabelDrawer::Tick() {
    activeLabelCount = 0;
    placedLabels.clear();
    labelled.clear();
    for (const Ref<SceneObject>& panel : KeepClearOf)
        if (panel && panel->IsActive()) placedLabels.push_back(WidgetRect::Of(*panel).GetScreenRect());
    landmarks.clear();
    if (sectorMap->AreLabelsShown())
        for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems()) {
            if (!item->unit) continue;
            if (item->ShowLabel) labelled.push_back(item);
            if (IsLandmark(*item->unit) && item->GetObject().IsActive())
                landmarks.emplace_back(item, WidgetRect::Of(item->GetObject()).GetScreenRect());
        }
    const Ref<Unit> selected = sectorMap->GetSelectedUnit();
    std::ranges::stable_sort(labelled, {},
                             [&](const Ref<SectorMapUnitItem>& item) { return GetLabelPriority(*item, selected); });
    for (const Ref<SectorMapUnitItem>& item : labelled) DrawLabel(*item);
    HideSpareLabels();
}

// Gates are what a player finds their way by, and are small: no other name is written across one.
bool SectorMapLabelDrawer::IsLandmark(const Unit& unit) { return unit.GetUnitType() == UnitType::Wormhole; }

int SectorMapLabelDrawer::GetLabelPriority(const SectorMapUnitItem& item, Ref<Unit> selected) {
    const Unit& unit = *item.unit;
    if (selected == unit) return 0;
    if (UnitExtensions::HasSameRootUnitAsPlayer(unit) || UnitExtensions::IsOnPlayerPath(unit)) return 1;
    switch (unit.GetUnitType()) {
        case UnitType::Wormhole: return 2;
        case UnitType::Station: return UnitExtensions::IsMajorStation(unit) ? 3 : 4;
        case UnitType::Ship: return 5;
        default: return 6;
    }
}

void SectorMapLabelDrawer::ClearLabels() {
    activeLabelCount = 0;
    HideSpareLabels();
}

void SectorMapLabelDrawer::DrawLabel(const SectorMapUnitItem& item) {
    if (activeLabelCount == pool.size()) pool.push_back(Instantiate(*LabelPrefab, LabelHolderTransform));
    Label& label = *pool[activeLabelCount++];
    const Vector3 besideBrackets = Axis::Right * (sectorMap->GetUnitBracketsDrawSize(item.unit) / 2);
    label.GetObject().SetActive(true);
    label.GetObject().SetLocalPosition(item.GetObject().GetLocalPosition() + LabelOffsetFudge + besideBrackets);
    label.SetText(item.GetLabelText());
    const Rect area = WidgetRect::Of(label).GetScreenRect();
    constexpr float Clearance = 1;  // pixels between two names
    const Rect padded{area.x - Clearance, area.y - Clearance, area.width + 2 * Clearance, area.height + 2 * Clearance};
    const auto coversLandmark = [&](const std::pair<Ref<SectorMapUnitItem>, Rect>& landmark) {
        return landmark.first != &item && landmark.second.Overlaps(padded);
    };
    if (std::ranges::any_of(placedLabels, [&](const Rect& placed) { return placed.Overlaps(padded); }) ||
        std::ranges::any_of(landmarks, coversLandmark)) {
        label.GetObject().SetActive(false);
        --activeLabelCount;  // the label goes to the next name
        return;
    }
    placedLabels.push_back(area);
}

void SectorMapLabelDrawer::HideSpareLabels() {
    for (std::size_t spare = activeLabelCount; spare < pool.size(); ++spare) SetShown(pool[spare], false);
}
