#pragma once

#include "UI/Controls/StatGeneratorUI.h"
#include "UI/EngineScreen.h"

class GamePlayer;
class Label;

// The player's record: date, wealth, reach, property and the faction's tally of wins and losses.
class PlayerStatGenerator : public StatGeneratorUI<Ref<GamePlayer>> {
    COMPONENT(PlayerStatGenerator, StatGeneratorBase)

protected:
    void refresh() override;

private:
    void AddDateStat();
    void AddCreditsStat();
};

// The player's hub: statistics, experience and level, and the way to every information and command screen that the
// scenario allows.
class LogScreen : public EngineScreen {
    COMPONENT(LogScreen, EngineScreen)

public:
    Ref<Button> PropertyButton, SectorMapButton, UniverseMapButton, MessagesButton, FactionsButton, MissionsButton,
        TransactionsButton, CargoPricesButton, BountyBoardButton, FleetsButton, TopPilotsButton, FactionSettingsButton,
        GodModeButton;
    Ref<Label> XpLabel, LevelLabel;  // each may be none
    Ref<::PlayerStatGenerator> PlayerStatGenerator;
    float StatsRefreshInterval = 0.25f;  // real seconds

    bool ShouldShowMissions() const;
    bool ShouldShowUniverseMap() const;
    bool ShouldShowSectorMap() const { return ShouldShowUniverseMap(); }
    bool ShouldShowFactionInfo() const;
    bool ShouldShowPropertyButton() const;
    bool ShouldShowFactionSettingsButton() const;
    std::string CalculateXpLabelText() const;
    void RefreshXpLabel();
    void RefreshLevelText();
    void RefreshVolatile();

    void PropertyButton_Activated();
    void ShowSectorMapButtonActivated();
    void ShowUniverseMapButtonActivated();
    void MessagesButtonClick();
    void FactionsButtonClick();
    void MissionsButtonClick();
    void TransactionsButtonClick();
    void CargoPricesButtonClick();
    void BountyButtonClick();
    void FleetsButtonClick();
    void TopPilotsButtonClick();
    void FactionSettingsButtonClick();
    void GodModeButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void RefreshStats();

    float lastTimeUpdatedStats = 0;
};
