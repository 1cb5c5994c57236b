/*
 * Declares the journal screen, its list and its rows. The screen refreshes the list, and the rows
 * read their title colours from it.
 */
#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Label;
class Mission;

// The journal: running missions first, newest first.
class MissionsScreenItemList : public ScrollList<Ref<Mission>> {
    COMPONENT(MissionsScreenItemList, ScrollList)

public:
    Colour DefaultTextColor{1, 1, 1, 1};
    Colour CompletedTextColor{0, 1, 0, 1};
    // Used for the titles of missions that finished without success.
    Colour FailedTextColor{0.5f, 0.5f, 0.5f, 1};
    // Finished missions are left out of the list unless this is set.
    bool ShowCompletedMissions = false;

protected:
    bool DetermineIsStale() override;
    void OnRefreshing() override;

private:
    // Starts at -1, which no real count equals, so the first check with a world reports the list
    // as stale.
    int lastActiveMissionCount = -1;
};

class MissionsScreenItemListItem : public ScrollListItem<Ref<Mission>> {
    COMPONENT(MissionsScreenItemListItem, ScrollListItem)

public:
    Ref<Label> TitleLabel, FactionLabel, RewardLabel, GuidanceActiveLabel;

    void Refresh() override;
    void RefreshRewardLabel();

protected:
    void OnButtonClick() override;
};

// The player's journal of missions.
class MissionsScreen : public EngineScreen {
    COMPONENT(MissionsScreen, EngineScreen)

public:
    Ref<MissionsScreenItemList> MissionList;

protected:
    void refresh() override;
};
