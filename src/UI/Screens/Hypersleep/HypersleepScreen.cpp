/*
 * Decides whether hypersleep may start and runs the screen that speeds up game time while it
 * lasts. The screen builds one toggle for each configured multiplier; the chosen value is kept in
 * GameController, where RampTimeScale reads it. Each update moves the time scale towards that
 * value, leaves hypersleep if the root unit is under attack or the awaited order is gone, and
 * otherwise updates the labels and the optional sector map. Both of these exits use
 * ExitHypersleepAndSetUI, which restores normal time and the active sector that entering cleared.
 */
#include "UI/Screens/Hypersleep/HypersleepScreen.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/HypersleepSettings.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"
#include "UI/Screens/SectorMap/SectorMapSceneDrawer.h"
#include "UI/UI.h"
#include "UI/UIController.h"

namespace {

// Real time keeps the interval steady: at a scale of 60, one second of game time would pass sixty
// times in each real second.
constexpr float LocationRefreshSeconds = 1;  // real time

void QuickMessage(const std::string& text) {
    // The text is dropped if there is no controller or message panel yet.
    if (const Ref<UIController> ui = UIController::Instance(); ui && ui->QuickMsg) ui->QuickMsg->AddMessage(text);
}

std::string FormatMultiplier(float multiplier) { return Format("{0:N2}x", multiplier); }

Ref<Unit> LocalUnit() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalUnit() : Ref<Unit>();
}

}  // namespace

DESCRIBE(HypersleepScreen) {
    schema
        .Fields(FIELD(sectorMapLabelDrawer), FIELD(ToggleMapButton), REQUIRED(BackButton), FIELD(SectorMapRoot),
                REQUIRED(TimeMultiplierOptionsTransform), FIELD(CreditsLabel), FIELD(CurrentTimeLabel),
                FIELD(CurrentTimeMultiplierLabel), FIELD(CurrentLocationLabel), FIELD(CurrentOrderLabel),
                FIELD(sectorMap), FIELD(SectorMapDrawer), REQUIRED(TimeMultiplierTogglePrefab),
                FIELD(ExitWhenCurrentOrderCompletesToggle), FIELD(UnitConditionController),
                FIELD(TimeBetweenSectorMapRebuild))
        .Actions(ACTION(BackButtonClick), ACTION(ToggleMapButtonClick));
}

// The helper

bool HypersleepHelper::ShouldShowHypersleepOption() {
    // With no engine or world loaded the option is simply not offered.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine && engine->GetWorld() && engine->GetWorld()->GetPermissions().AllowHypersleep;
}

bool HypersleepHelper::IsHypersleepAvailable(std::string& reason) {
    // Cleared first, so a true result always comes with an empty reason.
    reason.clear();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> root = engine ? engine->GetPlayerRootUnit() : Ref<Unit>();
    // Having no engine or root unit counts as available. The root unit is tested, not the local
    // one, so the two may differ in kind; the message below names the root's.
    if (!root || !root->IsUnderAttack()) return true;
    reason = std::string("Cannot enter hypersleep when current ") +
             (UnitExtensions::IsShip(*root) ? "ship" : "station") + " is under attack";
    return false;
}

void HypersleepHelper::TryEnterHypersleep() {
    // A refusal leaves the current screen in place and shows the reason in a warning box.
    std::string reason;
    if (IsHypersleepAvailable(reason))
        ScreenNavigatorExtensions::ShowHypersleepScreen();
    else
        UIController::Instance()->ShowMessageBox(reason, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
}

bool HypersleepHelper::IsHypersleepActive() { return UI::GetNavigator().IsCurrentScreenA<HypersleepScreen>(); }

// The screen

void HypersleepScreen::awake() {
    EngineScreen::awake();
    BuildMultiplierOptions();
    BackButton->Clicked.Subscribe(*this, [this] { BackButtonClick(); });
    if (ExitWhenCurrentOrderCompletesToggle)
        ExitWhenCurrentOrderCompletesToggle->ValueChanged.Subscribe(
            *this, [this](bool on) { ExitWhenCurrentOrderCompletesToggleValueChanged(on); });
    if (ToggleMapButton) ToggleMapButton->Clicked.Subscribe(*this, [this] { ToggleMapButtonClick(); });
}

void HypersleepScreen::BuildMultiplierOptions() {
    // The comparison below is exact, so a stored multiplier that equals none of the settings
    // leaves every toggle off.
    const float current = GameController::Instance()->HypersleepTimeMultiplier;
    std::vector<HypersleepTimescaleSetting> settings = GameSettings::Current().hypersleepSettings->TimescaleSettings;
    // Sorts a copy, which leaves the order of the shared settings untouched.
    std::ranges::stable_sort(settings, {}, &HypersleepTimescaleSetting::TimeMultiplier);
    const Ref<ToggleGroup> group =
        TimeMultiplierOptionsTransform->GetComponentInChildren<ToggleGroup>(Inactive::Include);
    for (const HypersleepTimescaleSetting& setting : settings) {
        const Ref<Toggle> toggle = Instantiate(*TimeMultiplierTogglePrefab, *TimeMultiplierOptionsTransform);
        toggle->GetObject().SetLocalScale(Vector3(1));
        // Set silently and before the callback is attached, so building the list cannot write a
        // multiplier.
        toggle->SetOnWithoutNotify(setting.TimeMultiplier == current);
        if (group) toggle->SetGroup(group);
        ToggleExtensions::SetText(*toggle, FormatMultiplier(setting.TimeMultiplier));
        // Copied for the callback, which outlives the local settings list; a captured reference to
        // the setting would dangle.
        const float multiplier = setting.TimeMultiplier;
        toggle->ValueChanged.Subscribe(*this, [multiplier](bool on) {
            // The toggle being switched off also reports a change. Ignoring it means only the
            // newly chosen one writes its value.
            if (on) GameController::Instance()->HypersleepTimeMultiplier = multiplier;
        });
    }
}

void HypersleepScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    // Cleared only on forward navigation, not when the player comes back to this screen from a
    // later one. ExitHypersleepAndSetUI sets a sector again.
    if (navigatedForward && GetEng()) GetEng()->SetActiveSector({});
}

void HypersleepScreen::onNotCurrentPanel() {
    EngineScreen::onNotCurrentPanel();
    // Only a raised scale is undone; a pause at 0 or slowed time stays as it is.
    if (Time::GetScale() > 1) Time::SetScale(1);
}

void HypersleepScreen::refresh() {
    EngineScreen::refresh();
    TickCondition();
    RefreshCurrentOrder();
    RefreshTimeLabels();
    RefreshLocation();
    // A hidden map is not rebuilt. Restarting the timer after a rebuild keeps update from doing
    // the same work again straight away.
    if (IsSectorMapEnabled()) {
        RefreshSectorMap();
        SetNextSectorMapAutoRebuildTime();
    }
    RefreshCredits();
}

void HypersleepScreen::update() {
    EngineScreen::update();
    RefreshTimeLabels();
    // Runs before the exit checks, so that an exit's reset of the scale to 1 is not overwritten in
    // the same update.
    RampTimeScale();

    std::string reason;
    if (HypersleepHelper::IsHypersleepAvailable(reason)) {
        TickCondition();
        const Ref<Unit> unit = LocalUnit();
        if (ExitWhenCurrentOrderCompletesToggle) {
            ExitWhenCurrentOrderCompletesToggle->SetInteractable(unit && OrdersHelper::IsPilottedByNpc(*unit));
            // An empty order reads as complete, so switching the toggle on while no order is
            // running also ends hypersleep on the next update.
            if (ExitWhenCurrentOrderCompletesToggle->IsOn() && !currentPlayerOrder) {
                QuickMessage("Exiting hypersleep: Order complete");
                ExitHypersleepAndSetUI();
                // Exiting has already switched the UI and the active sector, so the rest of the
                // update must not run.
                return;
            }
        }
    } else {
        QuickMessage("Exiting hypersleep: " + reason);
        ExitHypersleepAndSetUI();
        return;
    }

    if (Time::Real() - lastUpdateLocationRealTime > LocationRefreshSeconds) {
        RefreshLocation();
        RefreshCurrentOrder();
        lastUpdateLocationRealTime = Time::Real();
    }

    if (IsSectorMapEnabled() && sectorMap && SectorMapDrawer) {
        const Ref<Unit> unit = LocalUnit();
        const Ref<Sector> sector = unit ? unit->GetSector() : Ref<Sector>();
        // A change of sector rebuilds the map at once; within the same sector it waits for the
        // timer, which is in real time too.
        if ((sector && Time::Real() > NextSectorMapAutoRebuildTime) || SectorMapDrawer->sector != sector) {
            RefreshSectorMap();
            SetNextSectorMapAutoRebuildTime();
        }
        sectorMap->UpdateMapSize();
        SectorMapDrawer->Tick();
        if (unit) sectorMap->CenterOnLocalUnit();
        sectorMap->RepositionMapItems();
        if (sectorMapLabelDrawer) sectorMapLabelDrawer->Tick();
    }
    RefreshCredits();
}

void HypersleepScreen::RampTimeScale() {
    const float wanted = GameController::Instance()->HypersleepTimeMultiplier;
    const float scale = Time::GetScale();
    if (scale == wanted) return;
    // Real frame time keeps the ramp from feeding on the scale it raises, and the clamp limits a
    // long stall to one second's worth of change.
    const float step =
        GameSettings::Current().hypersleepSettings->TimeMultiplierChangeRate * Clamp01(Time::RealDelta());
    // With a rate of 5 and a frame of 0.1 s the step is 0.5: a scale of 1 heading for 10 becomes
    // 1.5, and 9.7 lands exactly on 10. That exact landing lets the equality test above end the
    // ramp.
    Time::SetScale(std::abs(wanted - scale) <= step ? wanted : scale + Sign(wanted - scale) * step);
}

void HypersleepScreen::TickCondition() {
    if (!UnitConditionController) return;
    // The unit is handed over on every tick, so the display follows a change of local unit.
    UnitConditionController->SetLocalUnit(LocalUnit());
    UnitConditionController->Tick();
}

void HypersleepScreen::RefreshTimeLabels() {
    if (CurrentTimeLabel && GetEng())
        CurrentTimeLabel->SetText(GetEng()->GetDateTimeUtils().GetFormattedGameWorldDateAndDay());
    if (CurrentTimeMultiplierLabel)
        CurrentTimeMultiplierLabel->SetText("Time Multiplier: " + FormatMultiplier(Time::GetScale()));
}

void HypersleepScreen::RefreshLocation() {
    const Ref<Unit> unit = LocalUnit();
    // Without a local unit the last known location stays on screen.
    if (CurrentLocationLabel && unit)
        CurrentLocationLabel->SetText(DockUIHeader::GetLocationTextNonAlloc(*unit) + " " +
                                      TextFormattingHelper::FormatSectorPosition(unit->GetSectorPosition()));
}

void HypersleepScreen::RefreshCurrentOrder() {
    if (!CurrentOrderLabel) return;
    const Ref<Unit> unit = LocalUnit();
    // Only a unit piloted by an NPC has an order to show; for any other the text is empty and the
    // line is hidden.
    const std::string order = unit && OrdersHelper::IsPilottedByNpc(*unit)
                                  ? OrdersHelper::GetOrdersTextAndFleetStatus(*unit, GetEng()->GetLocalFaction())
                                  : std::string();
    CurrentOrderLabel->SetText(order);
    // An empty line would hold the location above the middle of its row.
    if (CurrentOrderLabel->GetObject().IsActiveSelf() == order.empty())
        CurrentOrderLabel->GetObject().SetActive(!order.empty());
}

void HypersleepScreen::RefreshCredits() {
    const Ref<Faction> faction = GetEng() ? GetEng()->GetLocalFaction() : Ref<Faction>();
    // The label is rewritten only when the balance differs from the one last shown, which makes
    // the call on each update cheap.
    if (!faction || !CreditsLabel || faction->GetCredits() == oldCredits) return;
    oldCredits = faction->GetCredits();
    CreditsLabel->SetText(TextFormattingHelper::FormatCredits(oldCredits, true));
}

// The map

bool HypersleepScreen::IsSectorMapEnabled() const { return SectorMapRoot && SectorMapRoot->IsActiveSelf(); }

void HypersleepScreen::SetSectorMapEnabled(bool value) {
    if (!SectorMapRoot) return;
    SectorMapRoot->SetActive(value);
    // Needed on showing, because update leaves a hidden map alone and its contents may be out of
    // date.
    if (value) RefreshSectorMap();
}

void HypersleepScreen::SetNextSectorMapAutoRebuildTime() {
    NextSectorMapAutoRebuildTime = Time::Real() + TimeBetweenSectorMapRebuild;
}

void HypersleepScreen::RefreshSectorMap() {
    const Ref<Unit> unit = LocalUnit();
    if (!unit || !unit->GetSector() || !sectorMap || !SectorMapDrawer) return;
    // The drawer and the map must agree on the sector before the rebuild. Update also compares the
    // drawer's sector with the unit's, so storing it here stops a rebuild on every update.
    SectorMapDrawer->sector = unit->GetSector();
    sectorMap->sector = unit->GetSector();
    SectorMapDrawer->RebuildMap();
    sectorMap->CenterOnLocalUnit();
    sectorMap->Refresh();
}

void HypersleepScreen::ExitWhenCurrentOrderCompletesToggleValueChanged(bool value) {
    if (!value) return;
    const Ref<Unit> unit = LocalUnit();
    // Notes the order running at the moment the toggle goes on. Switching it off leaves the
    // reference in place, since update looks at it only while the toggle is on.
    currentPlayerOrder = unit ? OrdersHelper::GetFleetCurrentOrder(*unit) : Ref<ActiveFleetOrder>();
}

void HypersleepScreen::ExitHypersleepAndSetUI() {
    // Drops straight to normal speed without the ramp, and does so even if there is no engine to
    // restore the rest.
    Time::SetScale(1);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return;
    // Uses the sector of the root unit. The sector is set before the UI is chosen from the
    // player's status.
    if (const Ref<Unit> unit = engine->GetLocalUnit(); unit && unit->GetRootUnit())
        engine->SetActiveSector(unit->GetRootUnit()->GetSector());
    GameView::Instance()->SetUIFromPlayerStatus(true);
    // Saves the multiplier the player chose, which the reset of the time scale above does not
    // touch.
    GameController::Instance()->SaveHypersleepTimeMultiplier();
    engine->OnCameraMoved();
}
