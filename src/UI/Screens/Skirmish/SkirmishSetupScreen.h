#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"
#include "UI/Screens/Skirmish/SkirmishShipItem.h"

class Image;
class Label;
class Sector;
class ShipIconsController;
class Toggle;
struct SkirmishScenarioData;
struct SkirmishTeamParams;

// The skirmish setup and its list of teams.

using SkirmishTeamRef = std::shared_ptr<SkirmishTeam>;

class SkirmishTeamList : public ScrollList<SkirmishTeamRef> {
    COMPONENT(SkirmishTeamList, ScrollList)
};

class SkirmishTeamListItem : public ScrollListItem<SkirmishTeamRef> {
    COMPONENT(SkirmishTeamListItem, ScrollListItem)

public:
    Ref<::ShipIconsController> ShipIconsController;
    Ref<Label> NameLabel;
    void Refresh() override;
};

class SkirmishTeamShipLabelList : public ScrollList<SkirmishShip> {
    COMPONENT(SkirmishTeamShipLabelList, ScrollList)
};

class SkirmishTeamShipLabel : public ScrollListItem<SkirmishShip> {
    COMPONENT(SkirmishTeamShipLabel, ScrollListItem)

public:
    Ref<Image> IconImage;
    Ref<Label> NameLabel;
    void Refresh() override;
};

// Puts together the teams of a skirmish, a battle of ships in one sector, and starts it. Team 1 is the player's, and
// its first ship is the one the player flies. The line-up is kept in the preference store between visits.
class SkirmishSetupScreen : public ScreenBase {
    COMPONENT(SkirmishSetupScreen, ScreenBase)

public:
    static constexpr const char* VisitedKey = "visited_skirmish_setup";

    Ref<Button> ManageVariantsButton, RandomizeAllButton, RandomizeSelectedTeamButton, CopyTeamButton, PasteTeamButton,
        PasteToAllButton, ClearAllButton, ClearSelectedTeamButton;
    SkirmishTeamRef EditedTeam;
    Ref<Button> EditTeamButton, PlayButton;
    Ref<Label> SelectedTeamLabel;
    Ref<SkirmishTeamShipLabelList> SelectedTeamShipList;
    Ref<Button> SetDefaultButton;
    Ref<Sector> SpecificSceneToLoad;  // none fights in a random sector
    Ref<SkirmishTeamList> TeamList;
    Ref<Toggle> RandomShipComponentsToggle, TeamColoursToggle, IncludeCustomVariantsToggle;
    float MinRandomCombatRating = 1;
    float MaxRandomCombatRating = 40;
    float RandomCombatRatingPower = 1.5f;
    float RandomTeamCountPower = 1.5f;

    // Teams and ships
    std::vector<SkirmishTeamRef> GetTeams() const { return TeamList->GetActiveItems(); }
    SkirmishTeamRef GetSelectedTeam() const { return TeamList->GetFirstSelectedItem(); }
    std::vector<std::shared_ptr<CustomUnitVariant>>& GetLoadedCustomVariants() { return loadedCustomVariants; }
    bool IsIncludeCustomVariants() const;
    bool IsRandomShipComponents() const;
    void SetRandomShipComponents(bool value);
    int CountFriendlyShips() const;
    int CountHostileShips() const;
    bool HasSelectedAnyShips() const { return CountFriendlyShips() + CountHostileShips() > 0; }
    bool ShouldNextButtonBeEnabled() const { return CountFriendlyShips() >= 1 && CountHostileShips() > 0; }
    int NumTeamsWithShips() const;
    static SkirmishTeamRef CreateSkirmishTeam(int teamIndex);
    void SetPlayerShipToFirstShip();
    std::vector<SkirmishShip> GetTeamShips(int teamIndex) const;
    void SetTeamShips(int teamIndex, std::vector<SkirmishShip> ships);
    void RefreshSelectedTeamShipItems();
    void TryLoadCustomShipVariants();

    // Buttons
    void EditTeam();
    void CopyTeam();
    void PasteTeam();
    void PasteTeamToAll();
    void ClearSelectedTeamClick();
    void ClearAllTeams();
    void ClearAllTeamsNoRefresh();
    void SetDefaults();
    void SetDefaultShipSelection();
    static SkirmishTeamRef GetTeamFromSkirmishParams(const SkirmishTeamParams& params, int teamIndex);
    void FillTeamsToCapacity();
    std::vector<SkirmishTeamParams> GetTeamParams() const;

    // Random teams
    void RandomizeTeam(std::vector<SkirmishShip>& skirmishShipItems,
                       const std::vector<SkirmishTeamParamsItem>& availableShips, float combatRating) const;
    void RandomizeAllButtonClick();
    void RandomizeSelectedTeamButtonClick();

    // Storage
    static std::string GetShipKey(int teamIndex, int shipIndex);
    Ref<UnitClass> GetShipUnitClass(int teamIndex, int shipIndex) const;
    std::optional<std::string> GetShipCustomVariantFullName(int teamIndex, int shipIndex) const;
    void SaveShipSelectionToPrefs() const;
    void LoadShipSelection();
    void PopulateInitialTeams();

    // Starting the battle
    void TryPlay();
    void ChooseSector();  // opens the sector chooser, which starts the skirmish in the sector shown
    void Play();
    void PlaySkirmish();
    static void PlaySkirmish(std::vector<SkirmishTeamParams> teams, Ref<Sector> scene, bool randomShipComponents);
    static void PlaySkirmish(std::shared_ptr<SkirmishScenarioData> scenarioData);
    static void PlayRandomSkirmish();

protected:
    void onDestroy() override;
    void update() override;
    void awake() override;
    void start() override;
    void refresh() override;
    bool onNavigatingBack() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    void SetTeams(std::vector<SkirmishTeamRef> teams);
    SkirmishShip FindStoredShip(const std::string& stored) const;

    SkirmishTeamRef copiedTeam;  // the team itself, not a snapshot
    std::vector<std::shared_ptr<CustomUnitVariant>> loadedCustomVariants;
    bool variantsInvalidated = false;  // the designs' manager was opened: every return reads them again
    bool variantsUnread = false;       // read before the engine was up, so read again once it is
};
