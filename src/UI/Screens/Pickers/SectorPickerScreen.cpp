/*
 * Shows sectors to choose from, with distance and display icons only where the player may know
 * them, and raises ScenePicked with the selection. In single selection a change of the selected
 * item can confirm at once, and the confirm button is then hidden; otherwise the button confirms.
 * The list needs its items set beforehand, for instance from GetItemsFromScenes, because refresh
 * only redraws it.
 */
#include "UI/Screens/Pickers/SectorPickerScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Screens/UniverseMap/SectorDisplayIcons.h"
#include "UI/Screens/UniverseMap/SectorPathIconsDisplay.h"

DESCRIBE(SectorPickerItemList) {}
DESCRIBE(SectorPickerItemListItem) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(sectorDisplayIcons), REQUIRED(sectorPathIconsDisplay));
}
DESCRIBE(SectorPickerScreen) {
    schema.Fields(REQUIRED(TitleText), REQUIRED(ItemList), REQUIRED(ConfirmButton), REQUIRED(CancelButton),
                  FIELD(ConfirmOnSelectionWhenSingleItem));
}

void SectorPickerItemListItem::Refresh() {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Sector> sector = Item->sector;
    // False for the row without a sector. With ShowExploredStatus off it is true for every sector,
    // discovered or not, so this really means that the details may be shown.
    const bool isExplored =
        sector && (!Item->ShowExploredStatus || SectorExtensions::IsDiscoveredByLocalFaction(*sector));
    if (isExplored)
        NameLabel->SetText(TextFormattingHelper::GetSectorNameAndDistance(*sector, engine.GetActiveSector()));
    else
        NameLabel->SetText(sector ? sector->Name : "[None]");
    NameLabel->SetColour(isExplored ? engine.DiscoveredSectorColor : engine.UndiscoveredSectorColor);
    // Gets the sector even when it is undiscovered, unlike the display icons below. Both need
    // their sector set before their Refresh.
    sectorPathIconsDisplay->sector = sector;
    sectorPathIconsDisplay->Refresh();
    sectorDisplayIcons->sector = isExplored ? sector : nullptr;
    sectorDisplayIcons->Refresh();
}

SectorPickerItemList::Items SectorPickerScreen::GetItemsFromScenes(const std::vector<Ref<Sector>>& sectors,
                                                                   bool allowNone) {
    SectorPickerItemList::Items items;
    // A default item has no sector and its row reads "[None]". It goes first, so two sectors with
    // allowNone give three items.
    if (allowNone) items.push_back(std::make_shared<SectorPickerItem>());
    for (const Ref<Sector>& sector : sectors)
        items.push_back(std::make_shared<SectorPickerItem>(SectorPickerItem{sector}));
    return items;
}

void SectorPickerScreen::awake() {
    ConfirmButton->Clicked.Subscribe(*this, &Self::ConfirmButtonClick);
    CancelButton->Clicked.Subscribe(*this, &Self::NavigateBack);
    // The mode is asked at each change, so switching multi-select on later stops the automatic
    // confirmation without a new subscription.
    ItemList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto, auto) {
        if (AutoConfirmOnSelection()) ConfirmButtonClick();
    });
}

void SectorPickerScreen::refresh() {
    ItemList->Refresh();
    ConfirmButton->GetObject().SetActive(!AutoConfirmOnSelection());
}
