/*
 * Keeps the dock's menu current at two rates. OnUpdate rechecks the volatile buttons each frame
 * and points the context and hangar controls at the dock unit; once per FullRefreshSeconds it also
 * calls Refresh, which reruns the visibility rules, the bounty check, the job count and the
 * layout. The rules read DockUI, the world permissions and the engine afresh, and the time of the
 * last periodic refresh is the only state the code here keeps for itself. Click handlers fetch
 * their unit or mission again, since a button can lag behind the game between full refreshes.
 */
#include "UI/Screens/Docked/DockFacilitiesUI.h"

#include "Engine/Core/EngineExtensions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/Screens/Scratchcard/Scratchcards.h"
#include "UI/Screens/UnitInfo/DockingBayButtonController.h"
#include "UI/UIController.h"

namespace {

namespace FacilityScreens = ScreenNavigatorExtensions;

constexpr float FullRefreshSeconds = 1;  // game time
// Shared by the button's rule and its click, so both search for a board within the same distance.
constexpr int BountyBoardJumps = 4;

DockUI& FacilitiesDock() { return GameView::Instance()->GetDockUI(); }

const WorldPlayerPermissions& FacilitiesPermissions() { return EngineKVO::Instance()->GetWorld()->GetPermissions(); }

// True when it changed.
bool SetShown(const Ref<Button>& button, bool shown) {
    // An unassigned button counts as unchanged. The result lets OnUpdate skip the layout on frames
    // where nothing appeared or went away.
    if (!button || button->GetObject().IsActiveSelf() == shown) return false;
    button->GetObject().SetActive(shown);
    return true;
}

Ref<Mission> ActiveMission() {
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    // Empty both without a player and without an active mission, so callers need a single test.
    return player ? player->GetActiveMission() : Ref<Mission>();
}

void Subscribe(DockFacilitiesUI& menu, const Ref<Button>& button, void (DockFacilitiesUI::*handler)()) {
    // A member pointer needs an object to be called on, so the lambda binds the two. It holds the
    // menu by reference, and the menu must outlive any click.
    if (button) button->Clicked.Subscribe(menu, [&menu, handler] { (menu.*handler)(); });
}

}  // namespace

DESCRIBE(DockFacilitiesUI) {
    // Only the layout rect is marked REQUIRED. The others are tested for null wherever the code
    // below uses them.
    schema.Fields(FIELD(HypersleepButton), FIELD(BuildButton), FIELD(CinematicButton), FIELD(RenameStationButton),
                  FIELD(StationInfoButton), FIELD(CompleteMissionButton), FIELD(BountyButton),
                  FIELD(BuySectorIntelButton), FIELD(BuyShipButton), FIELD(CargoPricesButton), FIELD(JobBoardButton),
                  FIELD(RequestTaxiButton), FIELD(ScratchcardButton), FIELD(unitContextButton),
                  FIELD(DockedShipsButtonController), FIELD(MissionSpecsLabel), REQUIRED(ButtonsLayoutRect));
}

void DockFacilitiesUI::OnCreated() {
    Subscribe(*this, CargoPricesButton, &DockFacilitiesUI::CargoPricesButtonClick);
    Subscribe(*this, BuyShipButton, &DockFacilitiesUI::BuyShipButtonClick);
    Subscribe(*this, JobBoardButton, &DockFacilitiesUI::JobBoardButtonClick);
    Subscribe(*this, RequestTaxiButton, &DockFacilitiesUI::RequestTaxiButtonClick);
    Subscribe(*this, BuySectorIntelButton, &DockFacilitiesUI::BuySectorIntelButtonClick);
    Subscribe(*this, BountyButton, &DockFacilitiesUI::BountyButtonClick);
    Subscribe(*this, CompleteMissionButton, &DockFacilitiesUI::CompleteMissionButtonClick);
    Subscribe(*this, StationInfoButton, &DockFacilitiesUI::StationInfoButtonClick);
    Subscribe(*this, RenameStationButton, &DockFacilitiesUI::RenameStationButtonClick);
    Subscribe(*this, CinematicButton, &DockFacilitiesUI::CinematicButtonClick);
    Subscribe(*this, BuildButton, &DockFacilitiesUI::BuildButtonClick);
    Subscribe(*this, HypersleepButton, &DockFacilitiesUI::HypersleepButtonClick);
    Subscribe(*this, ScratchcardButton, &DockFacilitiesUI::ScratchcardButtonClick);
}

// Rules

bool DockFacilitiesUI::ShouldShowMissionSpecsButton() const {
    const Ref<Unit> root = FacilitiesDock().GetPlayerRootUnit();
    // Job boards belong to stations of other factions: one owned by the player, or one without a
    // faction, shows none. The faction has to be tested before its flag is read.
    return FacilitiesPermissions().AllowDockMissionSpecs && root && UnitExtensions::IsStation(*root) &&
           root->GetFaction() && !root->IsOwnedByPlayer() && root->GetFaction()->ShouldFactionShowMissionSpecs;
}

bool DockFacilitiesUI::ShouldShowBuyShipButton(Ref<Unit> dockUnit) {
    const Ref<UnitShipTrader> trader =
        dockUnit && dockUnit->GetComponents() ? dockUnit->GetComponents()->GetShipTrader() : Ref<UnitShipTrader>();
    // A trader with nothing in stock counts as no trader, so the button goes away once the last
    // ship is sold.
    return FacilitiesPermissions().AllowDockUIShipTrader && trader && !trader->GetShipItems().empty();
}

bool DockFacilitiesUI::ShouldShowTaxiButton() const {
    // When the player is on the station itself and not in a ship, the dock unit is that station,
    // so the rule holds in both situations.
    const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit();
    return dock && UnitExtensions::IsStation(*dock);
}

bool DockFacilitiesUI::ShouldShowBuildButton() const {
    const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit();
    // Ownership alone decides; unlike renaming, building does not ask for a station.
    return dock && dock->IsOwnedByPlayer();
}

bool DockFacilitiesUI::ShouldShowCompleteMissionButton() const {
    const Ref<Mission> mission = ActiveMission();
    // The mission must both allow manual completion and be ready for it. Readiness can change at
    // any moment, which is why this rule is among those checked each frame.
    return mission && mission->ManualCompletionEnabled() && mission->CanPlayerManualComplete();
}

bool DockFacilitiesUI::ShouldShowBountyButton() const {
    // Runs with the full refresh and not each frame. It greys the button instead of hiding it, so
    // a dock with no board in range still shows it.
    return static_cast<bool>(EngineExtensions::GetNearestBountyBoardToPlayer(*EngineKVO::Instance(), BountyBoardJumps));
}

bool DockFacilitiesUI::ShouldShowRenameStationButton() const {
    const Ref<Unit> root = FacilitiesDock().GetPlayerRootUnit();
    return root && root->IsOwnedByPlayer() && UnitExtensions::IsStation(*root);
}

// A station sells scratch cards when its class says so.
bool DockFacilitiesUI::ShouldShowScratchcardButton() const {
    const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit();
    const Ref<UnitClass> unitClass = dock ? dock->GetUnitClass() : Ref<UnitClass>();
    // The seller is looked for on the class's prefab, not on the live unit, so adding the
    // component to a single spawned station has no effect here.
    return unitClass && unitClass->UnitPrefab && unitClass->UnitPrefab->GetComponent<ScratchcardSeller>();
}

int DockFacilitiesUI::GetMissionSpecCount(const Unit& unit) {
    // Asked anew on each call, so the label and the click both work from the job list of that
    // moment.
    return static_cast<int>(EngineKVO::Instance()->GetJobsAtUnit(unit).size());
}

// Refreshing

void DockFacilitiesUI::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The engine test comes first because the dock reaches the unit through it. Frames stopped
    // here or by the root test leave lastTimeRefreshed alone, so an overdue full refresh runs on
    // the first frame that gets through.
    if (!engine || !engine->GetLocalPlayer() || !FacilitiesDock().GetPlayerCurrentUnit()) return;
    const Ref<Unit> root = FacilitiesDock().GetPlayerRootUnit();
    if (!root || !root->GetSector()) return;
    bool changed = false;
    RefreshVolatileButtonsVisible(changed);
    // Laid out only on frames where a volatile button appeared or vanished.
    if (changed) RebuildLayout();
    // Compared first, so that the button is not given the same unit again on every frame.
    if (unitContextButton && unitContextButton->GetUnit() != FacilitiesDock().GetPlayerDockUnit())
        unitContextButton->SetUnit(FacilitiesDock().GetPlayerDockUnit());
    if (DockedShipsButtonController) DockedShipsButtonController->unit = FacilitiesDock().GetPlayerDockUnit();
    // After a refresh at 10.0, a frame at exactly 11.0 still waits and one at 11.02 refreshes.
    // While game time stands still no full refresh comes, and only the steps above keep running.
    if (Time::Now() > lastTimeRefreshed + FullRefreshSeconds) {
        Refresh();
        lastTimeRefreshed = Time::Now();
    }
}

// Can also be called directly. It does not move lastTimeRefreshed, so the periodic refresh still
// comes when it was due.
void DockFacilitiesUI::Refresh() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetLocalPlayer() || !FacilitiesDock().GetPlayerCurrentUnit()) return;
    RefreshButtons();
    if (BountyButton) BountyButton->SetInteractable(ShouldShowBountyButton());
    if (unitContextButton) unitContextButton->SetUnit(FacilitiesDock().GetPlayerDockUnit());
    RefreshJobBoardLabel();
    // Last, so that one layout pass takes in both the buttons and the new label text.
    RebuildLayout();
}

// Drops what SetShown reports because Refresh lays the column out regardless. Another caller has
// to call RebuildLayout itself.
void DockFacilitiesUI::RefreshButtons() {
    bool changed = false;
    SetShown(JobBoardButton, ShouldShowMissionSpecsButton());
    SetShown(BuyShipButton, ShouldShowBuyShipButton(FacilitiesDock().GetPlayerDockUnit()));
    SetShown(RequestTaxiButton, ShouldShowTaxiButton());
    SetShown(ScratchcardButton, ShouldShowScratchcardButton());
    SetShown(CargoPricesButton, FacilitiesPermissions().AllowCargoPricesButton);
    RefreshVolatileButtonsVisible(changed);
    SetShown(BuildButton, ShouldShowBuildButton());
    SetShown(RenameStationButton, ShouldShowRenameStationButton());
    SetShown(HypersleepButton, HypersleepHelper::ShouldShowHypersleepOption());
    RefreshVolatileButtonsVisible(changed);
}

void DockFacilitiesUI::RefreshVolatileButtonsVisible(bool& buttonsChanged) {
    buttonsChanged = SetShown(BuySectorIntelButton, ShouldShowBuySectorIntelButton());
    // SetShown stands on the left of the || so that it runs every time. With buttonsChanged first,
    // a change in the intel button would short-circuit the call and leave this button out of date.
    buttonsChanged = SetShown(CompleteMissionButton, ShouldShowCompleteMissionButton()) || buttonsChanged;
}

void DockFacilitiesUI::RefreshJobBoardLabel() {
    if (!MissionSpecsLabel) return;
    const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit();
    // Having no dock counts as no jobs.
    const int count = dock ? GetMissionSpecCount(*dock) : 0;
    // Three jobs give "Job Board (3)", none gives plain "Job Board".
    MissionSpecsLabel->SetText(count != 0 ? Format("Job Board ({0})", count) : std::string("Job Board"));
    // Only the text colour reflects an empty board. The button stays clickable, and
    // JobBoardButtonClick then answers with a message.
    SelectableExtensions::SetTextColorFromActiveState(*MissionSpecsLabel, count > 0);
}

void DockFacilitiesUI::RebuildLayout() { WidgetRect::InvalidateLayout(); }

// Buttons

void DockFacilitiesUI::CargoPricesButtonClick() { FacilityScreens::ShowCargoPricesScreen({}); }

void DockFacilitiesUI::BuyShipButtonClick() {
    const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit();
    // The button may be up to a full refresh old, so the trader is looked up again before the
    // screen opens.
    if (dock && dock->GetComponents() && dock->GetComponents()->GetShipTrader())
        FacilityScreens::ShowShipTradeScreen(dock);
}

void DockFacilitiesUI::JobBoardButtonClick() {
    const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit();
    if (dock && GetMissionSpecCount(*dock) > 0)
        FacilityScreens::ShowJobBoardScreen();
    else
        UIController::Instance()->ShowMessageBox("There are no jobs available at this time.");
}

void DockFacilitiesUI::RequestTaxiButtonClick() { FacilityScreens::ShowRequestTaxiScreen(); }

void DockFacilitiesUI::ScratchcardButtonClick() {
    FacilityScreens::ShowScratchcardScreen(EngineKVO::Instance()->GetLocalFaction());
}

void DockFacilitiesUI::BuySectorIntelButtonClick() {
    FacilityScreens::ShowBuySectorIntelScreen(FacilitiesDock().GetPlayerDockUnit(),
                                              EngineKVO::Instance()->GetLocalPlayer());
}

void DockFacilitiesUI::BountyButtonClick() {
    // Searches again instead of keeping the board found by the button's rule. If none is in range
    // any more, the click does nothing.
    if (const Ref<FactionBountyBoard> board =
            EngineExtensions::GetNearestBountyBoardToPlayer(*EngineKVO::Instance(), BountyBoardJumps))
        FacilityScreens::ShowBountyScreen(board);
}

void DockFacilitiesUI::CompleteMissionButtonClick() {
    // Whether completion is allowed is left to the button's rule, which runs each frame; here only
    // the mission's existence is tested.
    if (const Ref<Mission> mission = ActiveMission()) mission->ManualComplete();
}

void DockFacilitiesUI::StationInfoButtonClick() {
    if (const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit()) FacilityScreens::ShowUnitInfoScreen(*dock);
}

void DockFacilitiesUI::RenameStationButtonClick() {
    const Ref<Unit> dock = FacilitiesDock().GetPlayerDockUnit();
    if (!dock) return;
    // The callback holds the dock of the click, so the new name reaches that unit even if the
    // player has moved on while the screen was open.
    FacilityScreens::ShowRenameUnitScreen(*dock, [dock](RenameUnitScreen&, bool confirmed, const std::string& name) {
        // Written straight to the unit, whereas a ship's name is set through its components.
        if (confirmed && dock) dock->UnitName = name;
    });
}

void DockFacilitiesUI::CinematicButtonClick() {
    const Ref<Unit> unit = FacilitiesDock().GetPlayerCurrentUnit();
    if (unit && unit->IsValid()) GameView::Instance()->StartCustomCinematic(true);
}

void DockFacilitiesUI::BuildButtonClick() { FacilityScreens::ShowBuildModeScreen(); }

void DockFacilitiesUI::HypersleepButtonClick() { HypersleepHelper::TryEnterHypersleep(); }
