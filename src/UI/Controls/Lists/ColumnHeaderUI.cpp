/*
 * Turns clicks on column captions into a sort column and direction. A header passes its click to
 * its group, which stores the choice, moves a single shared arrow to that header and then calls
 * the subclass's sort. The sort can therefore rely on the header and direction being up to date.
 */
#include "UI/Controls/Lists/ColumnHeaderUI.h"

#include "Platform/Widgets/Label.h"

DESCRIBE(ColumnHeaderGroupUI) { schema.Fields(REQUIRED(ArrowWidget), FIELD(SortDirection)); }
DESCRIBE(ColumnHeaderUI) { schema.Fields(FIELD(HeaderGroup), FIELD(StartSelected)).Actions(ACTION(OnClick)); }

void ColumnHeaderGroupUI::SelectColumnHeader(Ref<ColumnHeaderUI> columnHeader) {
    // Must compare before selectedHeader is replaced. Clicking a new column gives 1, clicking it
    // again gives -1, and a third click gives 1 again.
    SortDirection = columnHeader == selectedHeader ? -SortDirection : 1;
    selectedHeader = columnHeader;
    RefreshArrow();
    applySort();
}

void ColumnHeaderGroupUI::RefreshArrow() {
    constexpr float ArrowGap = 20;
    ArrowWidget->SetActive(static_cast<bool>(selectedHeader));
    if (!selectedHeader) return;
    ArrowWidget->SetParent(selectedHeader->GetObject(), Keep::LocalPose);
    const Ref<Label> label = selectedHeader->GetLabel();
    // Half the label's width plus the gap: a label 100 wide puts the arrow at 70. A header without
    // a label gets it at 0.
    ArrowWidget->SetLocalPosition({label ? ArrowGap + label->GetWidgetRect().GetWidth() / 2 : 0, 0, 0});
    const Vector3 scale = ArrowWidget->GetLocalScale();
    // The absolute value drops the sign left by the last refresh, so repeated calls do not flip
    // the arrow back and forth. Ascending gives a negative x scale, descending a positive one.
    ArrowWidget->SetLocalScale({std::abs(scale.x) * static_cast<float>(-SortDirection), scale.y, scale.z});
}

Ref<Label> ColumnHeaderUI::GetLabel() const { return GetComponent<Label>(); }

void ColumnHeaderUI::OnStarted() {
    if (!HeaderGroup) HeaderGroup = GetComponentInParent<ColumnHeaderGroupUI>();
    // Only marks the header as selected: neither the arrow nor the sort is run from here.
    if (StartSelected) HeaderGroup->SetSelectedHeader(this);
}
