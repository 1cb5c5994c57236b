#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"
#include "UI/Screens/Skirmish/SkirmishShipItem.h"

class Image;
class Label;
class SkirmishSetupScreen;

// The ships of a skirmish team, or of the pool to choose from.
class SkirmishTeamSetupShipList : public ScrollList<SkirmishShip> {
    COMPONENT(SkirmishTeamSetupShipList, ScrollList)

public:
    int TeamIndex = -1;  // the team that the list shows; -1 for the pool
};

class SkirmishTeamSetupShipItem : public ScrollListItem<SkirmishShip> {
    COMPONENT(SkirmishTeamSetupShipItem, ScrollListItem)

public:
    Ref<Label> ClassLabel;  // may be none
    Ref<Label> NameLabel;
    Ref<Image> ShipImage;
    void Refresh() override;
};

// Edits the ships of one skirmish team: the pool on one side, the team on the other. The team changes when the
// player goes back.
class SkirmishTeamSetupScreen : public ScreenBase {
    COMPONENT(SkirmishTeamSetupScreen, ScreenBase)

public:
    Ref<Label> MaxShipsText;
    Ref<Button> SetAsPlayerButton, AddShipButton;
    Ref<SkirmishTeamSetupShipList> AvailableShipList;
    Ref<Button> ClearButton;  // may be none
    Ref<Button> RemoveShipButton;
    Ref<SkirmishTeamSetupShipList> SelectedShipList;
    Ref<Button> ShipInfoButton;  // may be none
    Ref<Label> TeamLabel;
    bool IncludeCustomVariants = true;
    std::vector<std::shared_ptr<CustomUnitVariant>> LoadedCustomUnitVariants;

    Ref<SkirmishSetupScreen> GetSkirmishSetupUI() const { return skirmishSetupUI; }
    void SetSkirmishSetupUI(Ref<SkirmishSetupScreen> value);

    void LoadAvailableShipData();
    SkirmishShip GetCurrentShipType() const;
    void RefreshButtons();
    void AddShip();
    void RemoveShip();
    void ClearShipSelection();
    void ShowShipInfo();
    void SetAsPlayerButtonClick();

protected:
    void update() override;
    void onEnable() override;
    void awake() override;
    void start() override;
    void refresh() override;
    bool onNavigatingBack() override;

private:
    int editedTeamIndex = -1;
    Ref<SkirmishSetupScreen> skirmishSetupUI;
};
