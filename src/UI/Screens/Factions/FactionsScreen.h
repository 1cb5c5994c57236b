#pragma once

#include "Common/Enum.h"
#include "UI/Controls/Lists/ListSorter.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Faction;
class FactionsScreen;
class Graphic;
class Image;
class Label;
class Toggle;

// The orders in which the factions screen can list them.
enum class FactionsSortMode { Power = 0, Wealth = 1, Name = 2, Opinion = 3 };
ENUM_NAMES(FactionsSortMode, Power, Wealth, Name, Opinion)

// Orders factions by power, wealth, name or their opinion of the player.
class FactionsScreenSorter : public ListSorter {
    COMPONENT(FactionsScreenSorter, ListSorter)

public:
    FactionsSortMode SortMode = FactionsSortMode::Power;

    int GetSortMode() const override { return static_cast<int>(SortMode); }
    void SetSortMode(int sortType) override { SortMode = static_cast<FactionsSortMode>(sortType); }
    std::vector<std::string> GetSortOptionNames() const override;
    // Keys are read before sorting, since net worth may be worked out again while a sort runs.
    void Sort(std::vector<Ref<Faction>>& factions) const;
    // The faction's opinion of the target, moved 10 up when it is allied and 10 down when hostile: every hostile
    // faction sorts before every neutral one, and every neutral one before every allied one.
    static float GetFactionOpinionSortValue(const Faction& faction, const Faction& targetFaction);
};

// Marks a sort mode button of the factions screen.
class FactionsSortModeButton : public Component {
    COMPONENT(FactionsSortModeButton, Component)
};

class FactionsList : public ScrollList<Ref<Faction>> {
    COMPONENT(FactionsList, ScrollList)

public:
    Ref<FactionsScreen> DiplomacyUI;  // the screen above it when none
};

// A faction of the list: its name, its standing toward the player and a bar of its opinion of the player.
class FactionListItemNew : public ScrollListItem<Ref<Faction>> {
    COMPONENT(FactionListItemNew, ScrollListItem)

public:
    Ref<Label> NameLabel, NeutralityLabel;
    Ref<Graphic> HostileGraphic;
    Ref<SceneObject> OpinionBarRoot;
    Ref<Image> OpinionBarBackgroundImage, OpinionBarForegroundImage;

    void Refresh() override;
    void Tick() override;

private:
    void RefreshNeutrality();
    void RefreshOpinionBar(float opinion);
    float oldOpinion = -1;
};

// The player's diplomacy overview: the known factions, and what the chosen one is, thinks and wants.
class FactionsScreen : public EngineScreen {
    COMPONENT(FactionsScreen, EngineScreen)

public:
    float MinOpinionBarScale = 6;
    float FriendsOpinionTheshold = 0.25f, EnemiesOpinionTheshold = -0.25f;
    int MaxFactionsInFriendsList = 15;
    std::string FactionsTextListWarText = "<sprite index= 0>";
    std::string FactionsTextListAlliedText = "(Allied)";

    Ref<FactionsList> ItemList;
    Ref<FactionsScreenSorter> Sorter;
    Ref<Toggle> ShowMinorFactionsToggle, ShowBanditsToggle, ShowFreelancersToggle;
    Ref<Button> CommsButton;
    Ref<SceneObject> FactionInfoRoot, FactionReputationRoot, FactionTypeRoot, FactionHomeSectorRoot,
        BountyPlacedOnPlayerRoot;
    Ref<Label> FactionInfoNameLabel, FactionInfoDescriptionLabel, FactionTypeLabel, FactionHomeSectorLabel,
        FactionLeaderLabel, FactionWealthLabel, FactionPowerLabel, FactionReputationLabel, BountyPlacedOnFactionLabel,
        BountyPlacedOnPlayerLabel, FriendsLabel, EnemiesLabel;

    // The filters, which the opener sets from the faction it shows
    bool GetShowMinorFactions() const;
    void SetShowMinorFactions(bool value);
    bool GetShowBandits() const;
    void SetShowBandits(bool value);
    bool GetShowFreelancers() const;
    void SetShowFreelancers(bool value);
    Ref<Faction> GetCurrentItem() const { return ItemList->GetFirstSelectedItem(); }

    void Init();  // binds the filters; the opener calls it last
    bool ShouldShowFactionInList(Faction& faction) const;
    static bool ShouldShowFactionInEnemiesOrAlliesList(Faction& faction, Faction& other, bool hideMinorFreelancers);
    std::string GetFactionList(Faction& faction, const std::vector<Ref<Faction>>& others) const;
    void RefreshItemList();
    void RefreshCurrentItemData();
    void RefreshBountyPlacedOnPlayer();
    void RefreshCommsButtonEnabled();
    void CommsButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void OnFilterChanged();
    std::vector<Ref<Faction>> GetFriendsOrEnemies(Faction& faction, bool friends) const;
    bool isInitialised = false;
};
