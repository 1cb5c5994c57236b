/*
 * Fills the journal with the player's missions and opens the one that is clicked. The list reports
 * itself stale when the world's count of active missions changes; on a refresh it has the engine
 * abort invalid missions, then sorts and filters the rest. Each row takes its colours from the
 * parent list, so it works only inside a MissionsScreenItemList.
 */
#include "UI/Screens/Missions/MissionsScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UIController.h"

DESCRIBE(MissionsScreenItemList) {
    schema.Fields(FIELD(DefaultTextColor), FIELD(CompletedTextColor), FIELD(FailedTextColor),
                  FIELD(ShowCompletedMissions));
}
DESCRIBE(MissionsScreenItemListItem) {
    schema.Fields(REQUIRED(TitleLabel), REQUIRED(FactionLabel), REQUIRED(RewardLabel), REQUIRED(GuidanceActiveLabel));
}
DESCRIBE(MissionsScreen) { schema.Fields(REQUIRED(MissionList)); }

bool MissionsScreenItemList::DetermineIsStale() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<WorldBase> world = engine ? engine->GetWorld() : nullptr;
    if (!world) return false;
    const int count = world->GetActiveMissionCount();
    // The check also stores the new count, so a change is reported once: going from 3 to 4 gives
    // true, and the next call with 4 gives false.
    if (count == lastActiveMissionCount) return false;
    lastActiveMissionCount = count;
    return true;
}

void MissionsScreenItemList::OnRefreshing() {
    ScrollList::OnRefreshing();
    EngineKVO& engine = *EngineKVO::Instance();
    // Done before the missions are fetched, so that the list is built from what remains
    // afterwards.
    engine.AbortInvalidMissions();
    std::vector<Ref<Mission>> missions = engine.GetMissions();
    // Sorts a local copy, leaving the engine's own order alone. Running missions started at 10 and
    // 50 and a finished one started at 90 come out as 50, 10, 90.
    std::stable_sort(missions.begin(), missions.end(), [](const Ref<Mission>& a, const Ref<Mission>& b) {
        if (a->IsFinished() != b->IsFinished()) return !a->IsFinished();
        return a->GetStartTime() > b->GetStartTime();
    });
    Items shown;
    for (const Ref<Mission>& mission : missions)
        if (mission && mission->ShowInJournal && (ShowCompletedMissions || !mission->IsFinished()))
            shown.push_back(mission);
    SetItems(std::move(shown));
}

void MissionsScreenItemListItem::Refresh() {
    if (!Item || !Item->IsValid()) return;
    const Ref<MissionsScreenItemList> list = GetParentListBase().As<MissionsScreenItemList>();
    if (!list) {
        Log::Error("Expecting parent list to be of type MissionListUI. Actual: {0}",
                   GetParentListBase() ? GetParentListBase()->GetObject().GetName() : "none");
        return;
    }
    if (Item->IsFinished()) {
        // Success has a meaning only once the mission is finished, so it is read inside this
        // branch.
        const bool success = Item->GetCompletionSuccess();
        TitleLabel->SetText(Format(success ? "[Completed] {0}" : "[Failed] {0}", Item->CalculateTitle()));
        TitleLabel->SetColour(success ? list->CompletedTextColor : list->FailedTextColor);
    } else {
        TitleLabel->SetText(Item->CalculateTitle());
        TitleLabel->SetColour(list->DefaultTextColor);
    }
    RefreshRewardLabel();
    GuidanceActiveLabel->GetObject().SetActive(Item->IsGuidanceActive());
    FactionLabel->SetText(Item->MissionGiverFaction ? Item->MissionGiverFaction->GetShortNameElseLong()
                                                    : std::string());
}

void MissionsScreenItemListItem::RefreshRewardLabel() {
    // Needs a non-null Item, which Refresh has checked before calling. Finished missions and those
    // without a reward get an empty label.
    const bool showReward = !Item->IsFinished() && Item->MissionRewardCredits > 0;
    RewardLabel->SetText(showReward ? TextFormattingHelper::FormatCredits(Item->MissionRewardCredits, true)
                                    : std::string());
}

void MissionsScreenItemListItem::OnButtonClick() {
    ScrollListItem::OnButtonClick();
    // The mission may have become invalid since the row was drawn, in which case the player gets a
    // message instead of a screen.
    if (Item && Item->IsValid())
        ScreenNavigatorExtensions::ShowActiveMissionScreen(Item);
    else
        UIController::Instance()->ShowMessageBox("The mission has been aborted", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Warning);
}

void MissionsScreen::refresh() {
    EngineScreen::refresh();
    if (MissionList) MissionList->Refresh();
}
