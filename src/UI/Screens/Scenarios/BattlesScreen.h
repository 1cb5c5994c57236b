#pragma once

#include "UI/Screens/Scenarios/ScenarioUI.h"

struct SkirmishTeamParamsItem;

// The list of prepared battles: fixed fights between two teams. The selected battle shows each side's ships as
// icons with counts, the player's own ship first and marked, and playing it starts a skirmish with those teams.
class BattlesScreen : public ScenarioUI {
    COMPONENT(BattlesScreen, ScenarioUI)

public:
    // A battle started here is one the menu comes back to, and one that may not be saved.
    BattlesScreen();

    Ref<SceneObject> FriendlyShipsContainer, HostileShipsContainer;
    Ref<Label> FriendlyShipsLabel, HostileShipsLabel;  // may be none; their texts are the template's
    Ref<SceneObject> ShipIconPrefab;                   // holds a label and an image among its children

    void OnSelectedItemChanged(Ref<ScenarioInfo> oldItem) override;
    std::shared_ptr<ScenarioLoadData> GetLoadData(ScenarioInfo& scenario) override;

    // One icon per class, ordered by the class's combat rating, lowest first.
    void PopulateShips(const std::vector<SkirmishTeamParamsItem>& ships, SceneObject& container);
    void PopulateShip(const SkirmishTeamParamsItem& ship, int count, SceneObject& container, bool isPlayer);
};

// Nothing uses it; kept as the record battles may one day carry.
struct BattlesScenarioDetails {};
