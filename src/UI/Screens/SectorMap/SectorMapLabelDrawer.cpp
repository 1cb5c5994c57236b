#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"

#include "UI/Controls/Showing.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

DESCRIBE(SectorMapLabelDrawer) { schema.Fields(REQUIRED(sectorMap), REQUIRED(LabelPrefab), REQUIRED(LabelHolderTransform), FIELD(LabelOffsetFudge)); }

void SectorMapLabelDrawer::Tick() {
    activeLabelCount = 0;
    if (sectorMap->AreLabelsShown())
        for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems())
            if (item->ShowLabel && item->unit) DrawLabel(*item);
    HideSpareLabels();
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
}

void SectorMapLabelDrawer::HideSpareLabels() {
    for (std::size_t spare = activeLabelCount; spare < pool.size(); ++spare) SetShown(pool[spare], false);
}
