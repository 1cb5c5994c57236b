/*
 * Drives the map's parts in a fixed order each frame and rebuilds the map at intervals. SetSector
 * hands the sector to the drawer and the map, Tick then keeps zoom, items, selection, buttons and
 * labels in step, and Redraw rebuilds the items. When confirming is allowed, the button passes the
 * selected item to SelectedCallback.
 */
#include "UI/Screens/SectorMap/SectorMapForm.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"
#include "UI/Screens/SectorMap/SectorMapSceneDrawer.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "UI/Screens/SectorMap/SectorMapZoomer.h"

DESCRIBE(SectorMapForm) {
    schema.Fields(REQUIRED(sectorMap), REQUIRED(SectorMapDrawer), REQUIRED(sectorMapLabelDrawer), REQUIRED(Zoomer),
                  FIELD(TitleLabel), REQUIRED(ConfirmSelectionButton), FIELD(CenterOnPlayerButton),
                  REQUIRED(StaticTargetInfoTransform), FIELD(AutoRefresh), FIELD(TimeBetweenUnitRefresh));
}

void SectorMapForm::OnCreated() {
    if (CenterOnPlayerButton) CenterOnPlayerButton->Clicked.Subscribe(*sectorMap, &SectorMap::CenterOnLocalUnit);
    ConfirmSelectionButton->Clicked.Subscribe(*this, &SectorMapForm::ConfirmSelectionButtonClicked);
    // The selection controller is optional, here and wherever else the form uses it.
    if (const auto selection = sectorMap->sectorMapCurrentTargetController)
        selection->SelectedObjectChanged.Subscribe(*SectorMapDrawer, &SectorMapSceneDrawer::RefreshUnitLabels);
}

void SectorMapForm::SetSector(Ref<Sector> value) {
    // The exchange stores the new sector and yields the old one, so setting the same sector again
    // does nothing.
    if (std::exchange(sector, value) == value) return;
    SectorMapDrawer->sector = sector;
    sectorMap->sector = sector;
    // Comes after both assignments, so that the map and the drawer already agree on the sector
    // when the change is handled.
    sectorMap->OnSectorChanged();
    SetTitleToSectorName();
}

std::string SectorMapForm::GetTitle() const { return TitleLabel ? TitleLabel->GetText() : ""; }

void SectorMapForm::SetTitle(std::string_view title) {
    if (TitleLabel) TitleLabel->SetText(title);
}

void SectorMapForm::SetTitleToSectorName() {
    // With no sector the previous title stays.
    if (sector) SetTitle(Format("Sector Map - {0}", sector->Name));
}

// The order matters: zoom and map size settle the scale before items are placed, and labels come
// last because they copy the items' positions, including those of items just rebuilt.
void SectorMapForm::Tick() {
    Zoomer->Tick();
    sectorMap->UpdateMapSize();
    SectorMapDrawer->RefreshItemVisibility();
    sectorMap->RepositionMapItems();
    if (const auto selection = sectorMap->sectorMapCurrentTargetController) selection->Tick();
    RefreshButtons();
    // NextMapAutoRebuildTime starts at MaxFloat, so no automatic rebuild happens until
    // SetNextMapAutoRebuildTime is first called. With an interval of 2, a rebuild at 10 s allows
    // the next one after 12 s.
    if (AutoRefresh && Time::Real() > NextMapAutoRebuildTime) {
        Redraw();
        SetNextMapAutoRebuildTime();
    }
    sectorMapLabelDrawer->Tick();
}

void SectorMapForm::Refresh() {
    if (!sector) return;
    Redraw();
    sectorMap->Refresh();
}

void SectorMapForm::Redraw() {
    if (sector) SectorMapDrawer->RebuildMap();
}

void SectorMapForm::RefreshButtons() {
    if (CenterOnPlayerButton) CenterOnPlayerButton->SetInteractable(CanCenterOnLocalUnit());
    SetShown(ConfirmSelectionButton, CanConfirm());
}

bool SectorMapForm::CanCenterOnLocalUnit() const {
    // The sector is tested first because two null sectors would compare equal.
    return sector && EngineKVO::Instance()->GetLocalUnitSector() == sector;
}

void SectorMapForm::SelectAndCenterOnUnit(Unit& unit) {
    if (const auto selection = sectorMap->sectorMapCurrentTargetController)
        selection->TrySelect(SectorMapSelectionItem::FromUnit(unit));
    // Centres on the unit even if the selection was refused.
    sectorMap->CenterOnUnit(unit);
}

// Decides both whether the button shows and whether a click counts, and so guards the dereference
// of the selected object in the click handler.
bool SectorMapForm::CanConfirm() const { return AllowSelectionConfirm && sectorMap->GetSelectedObject(); }

void SectorMapForm::ConfirmSelectionButtonClicked() {
    // A copy, since the callback may open the map again and so replace itself.
    if (const auto callback = SelectedCallback; callback && CanConfirm())
        callback(*this, *sectorMap->GetSelectedObject());
}
