/*
 * Rewrites the labels each Tick from the unit items, whose positions must already be set for the
 * frame. Labels are hidden and reused, not destroyed, so the pool grows only to the largest number
 * shown at once.
 */
#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

DESCRIBE(SectorMapLabelDrawer) {
    schema.Fields(REQUIRED(sectorMap), REQUIRED(LabelPrefab), REQUIRED(LabelHolderTransform), FIELD(LabelOffsetFudge));
}

void SectorMapLabelDrawer::Tick() {
    // Comes before the test below, so that switching labels off also hides those of the last
    // frame.
    ClearLabels();
    if (!sectorMap->AreLabelsShown()) return;
    for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems())
        if (item->ShowLabel) DrawLabel(*item);
}

void SectorMapLabelDrawer::ClearLabels() {
    for (const Ref<Label>& label : activeLabels) SetShown(label, false);
    activeLabels.clear();
}

Ref<Label> SectorMapLabelDrawer::GetLabel() {
    // The labels in use are the first ones of the pool, so the count in use is the index of the
    // next free one: with 3 made and 2 used, pool[2] is taken.
    if (activeLabels.size() < pool.size()) return activeLabels.emplace_back(pool[activeLabels.size()]);
    const Ref<Label> label = InstantiateLabel();
    pool.push_back(label);
    return activeLabels.emplace_back(label);
}

void SectorMapLabelDrawer::DrawLabel(const SectorMapUnitItem& item) {
    Label& label = *GetLabel();
    label.GetObject().SetActive(true);
    label.SetText(item.GetLabelText());
    // Half the bracket size, as the item's position is its centre: brackets of 40 move the name 20
    // to the right.
    const Vector3 besideBrackets = Axis::Right * (sectorMap->GetUnitBracketsDrawSize(item.unit) / 2);
    label.GetObject().SetLocalPosition(item.GetObject().GetLocalPosition() + LabelOffsetFudge + besideBrackets);
}

Ref<Label> SectorMapLabelDrawer::InstantiateLabel() {
    const Ref<Label> label = Instantiate(*LabelPrefab, LabelHolderTransform);
    // Clears any placement carried over from the prefab, so that the label's scale and rotation
    // are those of its holder.
    label->GetObject().SetLocalPosition({});
    label->GetObject().SetLocalRotation(Quaternion());
    label->GetObject().SetLocalScale(Vector3(1));
    return label;
}
