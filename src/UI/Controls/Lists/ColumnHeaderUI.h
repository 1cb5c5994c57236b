#pragma once

#include "Platform/Scene/Component.h"

class ColumnHeaderUI;
class Label;

// A row of column headers, one of which sorts the list. A subclass does the sorting.
class ColumnHeaderGroupUI : public Component {
    COMPONENT(ColumnHeaderGroupUI, Component)

public:
    Ref<SceneObject> ArrowWidget;
    int SortDirection = 1;  // 1 ascending, -1 descending

    Ref<ColumnHeaderUI> GetSelectedHeader() const { return selectedHeader; }
    void SetSelectedHeader(Ref<ColumnHeaderUI> value) { selectedHeader = value; }
    void SelectColumnHeader(Ref<ColumnHeaderUI> columnHeader);  // the selected one flips the direction
    void RefreshArrow();

protected:
    virtual void applySort() {}

private:
    Ref<ColumnHeaderUI> selectedHeader;
};

// The caption of a column that can be sorted by.
class ColumnHeaderUI : public Component {
    COMPONENT(ColumnHeaderUI, Component)

public:
    Ref<ColumnHeaderGroupUI> HeaderGroup;  // the nearest one above when none
    bool StartSelected = false;

    Ref<Label> GetLabel() const;
    void OnClick() { HeaderGroup->SelectColumnHeader(this); }

protected:
    void OnStarted() override;
};
