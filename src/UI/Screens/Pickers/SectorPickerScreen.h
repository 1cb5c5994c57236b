#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Sector;
class SectorDisplayIcons;
class SectorPathIconsDisplay;

// A sector to choose, and whether its row tells how far the player has explored it.
struct SectorPickerItem {
    Ref<Sector> sector;              // none for the row that stands for no sector
    bool ShowExploredStatus = true;  // details only for sectors that the player has discovered
};

class SectorPickerItemList : public ScrollList<std::shared_ptr<SectorPickerItem>> {
    COMPONENT(SectorPickerItemList, ScrollList)
};

class SectorPickerItemListItem : public ScrollListItem<std::shared_ptr<SectorPickerItem>> {
    COMPONENT(SectorPickerItemListItem, ScrollListItem)

public:
    Ref<Label> NameLabel;
    Ref<SectorDisplayIcons> sectorDisplayIcons;
    Ref<SectorPathIconsDisplay> sectorPathIconsDisplay;

    void Refresh() override;
};

// Chooses one sector with a tap, or several with a confirmation. Its opener closes it after a pick.
class SectorPickerScreen : public ScreenBase {
    COMPONENT(SectorPickerScreen, ScreenBase)

public:
    Ref<Label> TitleText;
    Ref<SectorPickerItemList> ItemList;
    Ref<Button> ConfirmButton, CancelButton;
    bool AllowNone = true;
    bool ConfirmOnSelectionWhenSingleItem = true;
    Event<SectorPickerScreen&, const SectorPickerItemList::Items&> ScenePicked;

    static SectorPickerItemList::Items GetItemsFromScenes(const std::vector<Ref<Sector>>& sectors, bool allowNone);
    bool AutoConfirmOnSelection() const { return ConfirmOnSelectionWhenSingleItem && !ItemList->IsMultiSelectEnabled; }
    void ConfirmButtonClick() { ScenePicked(*this, ItemList->GetSelectedItems()); }

protected:
    void awake() override;
    void refresh() override;
};
