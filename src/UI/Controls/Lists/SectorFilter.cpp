/*
 * Lets the player narrow a list to one sector, picked on the universe map, and shows the choice on
 * a button. A pick or a clear by the player stores the sector through SetSector and then raises
 * Changed, so listeners that call GetSector find the new value. SetSector called from code updates
 * the buttons without raising Changed.
 */
#include "UI/Controls/Lists/SectorFilter.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

namespace {
std::string SectorFilterCaption(Ref<Sector> sector) { return sector ? sector->Name : "[All]"; }
}  // namespace

DESCRIBE(SectorFilter) { schema.Fields(REQUIRED(SectorFilterButton), REQUIRED(ClearSectorFilterButton)); }
DESCRIBE(SectorFilterList) {}
DESCRIBE(SectorFilterListItem) { schema.Fields(REQUIRED(NameLabel)); }

void SectorFilter::OnCreated() {
    SectorFilterButton->Clicked.Subscribe(*this, &Self::SectorFilterButtonClick);
    ClearSectorFilterButton->Clicked.Subscribe(*this, &Self::ClearSectorFilterButtonClick);
    Refresh();
}

void SectorFilter::SetSector(Ref<Sector> value) {
    sector = value;
    Refresh();
}

void SectorFilter::Refresh() {
    ButtonExtensions::SetText(*SectorFilterButton, SectorFilterCaption(sector));
    // The clear button shows only while there is a sector to clear.
    ClearSectorFilterButton->GetObject().SetActive(static_cast<bool>(sector));
}

void SectorFilter::SectorFilterButtonClick() {
    const auto setUp = [this](UniverseMapScreen& map) {
        map.SetTitle("Select sector to filter on...");
        map.RestrictNavigationAway();
        map.SelectSector(sector);
        map.ShowSelectedSectorInfo = false;
        // Holds a Ref and tests it, because the filter may be gone by the time a sector is picked.
        map.SectorSelectedCallback = [filter = Ref(this)](UniverseMapScreen& sender, Sector& picked) {
            if (filter) filter->SectorFilterSectorSelected(sender, picked);
        };
    };
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen(setUp, [this](UniverseMapScreen& map) {
        // Without a chosen sector the map opens on the active one.
        map.CenterOnSector(sector ? sector : EngineKVO::Instance()->GetActiveSector());
    });
}

void SectorFilter::SectorFilterSectorSelected(UniverseMapScreen& map, Sector& picked) {
    map.NavigateBack();
    SetSector(picked);
    RaiseSectorChanged();
}

void SectorFilter::ClearSectorFilterButtonClick() {
    // With nothing to clear, listeners are not told of a change.
    if (!sector) return;
    SetSector({});
    RaiseSectorChanged();
}

void SectorFilterListItem::Refresh() { NameLabel->SetText(SectorFilterCaption(Item->sector)); }
