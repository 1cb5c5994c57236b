/*
 * Lists the jobs offered at the player's root unit, shows the brief of the selected one and turns
 * it into a running mission on acceptance. A refresh of the screen rebuilds the list first, then
 * sets the buttons and description from the list's selection; a change of selection repeats only
 * that second part. Each update looks for offers that have become invalid and refreshes the whole
 * screen when it finds one.
 */
#include "UI/Screens/Missions/JobBoardScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/GameView.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

DESCRIBE(JobBoardList) {}
DESCRIBE(JobBoardListItem) { schema.Fields(REQUIRED(TitleLabel), REQUIRED(CreditsRewardLabel)); }
DESCRIBE(JobBoardScreen) {
    schema
        .Fields(REQUIRED(AcceptMissionButton), REQUIRED(DescriptionLabel), REQUIRED(JobBoardList),
                REQUIRED(SelectedItemRoot))
        .Actions(ACTION(OnAcceptMissionButton_Activated));
}

Ref<Unit> JobBoardList::GetLocalRootUnit() const {
    // The engine this list belongs to comes first, then the global instance; with neither there is
    // no root unit.
    const Ref<EngineKVO> engine = GetEngine() ? GetEngine() : EngineKVO::Instance();
    return engine ? engine->GetPlayerRootUnit() : nullptr;
}

// Drops only null specs. OnRefreshing filters out inactive and invalid ones, so any other caller
// has to check for those itself.
std::vector<Ref<MissionSpec>> JobBoardList::GetMissionSpecs(const Unit& unit) {
    std::vector<Ref<MissionSpec>> specs;
    for (const Ref<MissionSpec>& spec : EngineKVO::Instance()->GetJobsAtUnit(unit))
        if (spec) specs.push_back(spec);
    // The stable sort keeps offers of equal profit in the order the engine gave them: 500, 200,
    // 500 becomes 200, then both 500s as they came.
    std::stable_sort(specs.begin(), specs.end(), [](const Ref<MissionSpec>& a, const Ref<MissionSpec>& b) {
        return a->GetProfitCredits() < b->GetProfitCredits();
    });
    return specs;
}

void JobBoardList::OnRefreshing() {
    Items items;
    if (const Ref<Unit> root = GetLocalRootUnit()) {
        for (const Ref<MissionSpec>& spec : GetMissionSpecs(*root))
            if (spec->GetObject().IsActive() && spec->IsValid()) items.push_back(spec);
    }
    // Also runs with an empty list, so offers from an earlier unit do not linger when there is no
    // root unit.
    SetItems(std::move(items));
    ScrollList::OnRefreshing();
}

void JobBoardListItem::Refresh() {
    if (!Item) return;
    TitleLabel->SetText(Item->CalculateMissionSpecTitle());
    const int profit = Item->GetProfitCredits();
    CreditsRewardLabel->SetText(profit < 1 ? std::string("-")
                                           : Format("{0} cr", TextFormattingHelper::FormatCredits(profit)));
}

void JobBoardScreen::awake() {
    EngineScreen::awake();
    AcceptMissionButton->Clicked.Subscribe(*this, &Self::OnAcceptMissionButton_Activated);
    JobBoardList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, auto, Ref<MissionSpec> item) { OnJobBoardList_SelectedItemChanged(item); });
}

void JobBoardScreen::refresh() {
    EngineScreen::refresh();
    // The list goes first because the three steps after it read its selected item.
    JobBoardList->Refresh();
    RefreshButtons();
    RefreshDescription();
    SelectedItemRoot->SetActive(static_cast<bool>(JobBoardList->GetFirstSelectedItem()));
}

void JobBoardScreen::RefreshButtons() {
    const Ref<MissionSpec> selected = JobBoardList->GetFirstSelectedItem();
    AcceptMissionButton->GetObject().SetActive(static_cast<bool>(selected));
    AcceptMissionButton->SetInteractable(selected && selected->CanAcceptMission());
}

void JobBoardScreen::RefreshDescription() {
    const Ref<MissionSpec> selected = JobBoardList->GetFirstSelectedItem();
    DescriptionLabel->SetText(selected && selected->IsValid() ? selected->CalculateBrief() : std::string());
}

void JobBoardScreen::OnJobBoardList_SelectedItemChanged(Ref<MissionSpec> newItem) {
    // The item is null when nothing is selected; the calls below then hide the accept button,
    // blank the description and hide the detail area.
    if (newItem) newItem->OnDisplayedToPlayer();
    RefreshButtons();
    RefreshDescription();
    SelectedItemRoot->SetActive(static_cast<bool>(JobBoardList->GetFirstSelectedItem()));
}

bool JobBoardScreen::AnyJobsInvalid() const {
    for (const Ref<MissionSpec>& spec : JobBoardList->GetActiveItems())
        if (!spec || !spec->GetEngine() || !spec->IsValid()) return true;
    return false;
}

void JobBoardScreen::update() {
    EngineScreen::update();
    // The refresh drops invalid specs through the filter in JobBoardList::OnRefreshing.
    if (EngineKVO::LoadedAndReady() && AnyJobsInvalid()) Refresh();
}

void JobBoardScreen::OnAcceptMissionButton_Activated() {
    const Ref<MissionSpec> spec = JobBoardList->GetFirstSelectedItem();
    // The offer may have lapsed since the button was last refreshed, so it is checked again here.
    if (!spec || !spec->IsValid()) return;
    EngineKVO& engine = *GetEng();
    int running = 0;
    for (const Ref<Mission>& mission : engine.GetMissions())
        if (mission && !mission->IsFinished() && mission->IsDynamicMission()) ++running;
    // Only unfinished dynamic missions count towards the limit. With a limit of 5, a player
    // running 4 may accept another, and one running 5 gets the message and the offer stays.
    if (running >= engine.GetGameSettings().MaxDynamicMissions) {
        UIController::Instance()->ShowMessageBox("Cannot accept anymore missions", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Warning);
        return;
    }
    const Ref<Mission> mission = spec->CreateMission(engine.GetLocalFaction());
    // The spec has to outlive CreateMission, which is called on it, so it is destroyed only
    // afterwards.
    spec->SafeDestroy();
    if (mission) {
        UIController::Instance()->QuickMsg->AddMessage("Mission accepted - " + mission->CalculateTitle());
        const Ref<GamePlayer> player = engine.GetLocalPlayer();
        // An active mission the player already has is left in place; the new one becomes active
        // only when there is none.
        if (player && !player->GetActiveMission()) mission->MakeActiveMission();
    }
    GameView::Instance()->SetUIFromPlayerStatus(false);
}
