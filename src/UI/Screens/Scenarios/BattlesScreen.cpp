/*
 * Shows the ships of a selected battle as icons and builds the data that plays it. A change of
 * selection clears both containers, then reads the teams from the scenario's
 * SkirmishScenarioParams. The first friendly ship gets an icon of its own, while the others are
 * grouped by class before they reach the same icon-making step. Playing runs through the base
 * screen, which calls GetLoadData here to put the same teams into the load.
 */
#include "UI/Screens/Scenarios/BattlesScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(BattlesScreen) {
    schema.Fields(REQUIRED(FriendlyShipsContainer), REQUIRED(HostileShipsContainer), FIELD(FriendlyShipsLabel),
                  FIELD(HostileShipsLabel), REQUIRED(ShipIconPrefab));
}

BattlesScreen::BattlesScreen() { LaunchOrigin = EngineLaunchSource::BattlesUI; }

namespace {

// The class of a ship's custom variant wins over its plain unitClass. The result is empty when
// neither is set, and both populating methods skip such a ship.
Ref<UnitClass> ClassOf(const SkirmishTeamParamsItem& ship) {
    if (ship.customUnitVariant && ship.customUnitVariant->unitClass) return ship.customUnitVariant->unitClass;
    return ship.unitClass;
}

}  // namespace

void BattlesScreen::OnSelectedItemChanged(Ref<ScenarioInfo> oldItem) {
    ScenarioUI::OnSelectedItemChanged(oldItem);
    const Ref<ScenarioInfo> scenario = GetSelectedScenario();
    if (!scenario) return;
    // Cleared before the checks below, so that a battle without ships does not keep the icons of
    // the one selected before.
    FriendlyShipsContainer->DestroyChildrenImmediate();
    HostileShipsContainer->DestroyChildrenImmediate();
    const Ref<SkirmishScenarioParams> params = scenario->GetComponent<SkirmishScenarioParams>();
    if (!params || params->Teams.empty() || params->Teams[0].ShipItems.empty()) return;

    const std::vector<SkirmishTeamParamsItem>& friendly = params->Teams[0].ShipItems;
    // The player's ship stays out of the grouping: three friendly ships of one class show as 1x
    // with the mark and 2x without it.
    PopulateShip(friendly.front(), 1, *FriendlyShipsContainer, true);
    PopulateShips(std::vector(friendly.begin() + 1, friendly.end()), *FriendlyShipsContainer);
    if (params->Teams.size() > 1) PopulateShips(params->Teams[1].ShipItems, *HostileShipsContainer);
}

void BattlesScreen::PopulateShips(const std::vector<SkirmishTeamParamsItem>& ships, SceneObject& container) {
    struct Group {
        Ref<UnitClass> unitClass;
        const SkirmishTeamParamsItem* first;
        int count;
    };
    // Ships A, B, A give two groups, A with 2 and B with 1. Each keeps a pointer to its first ship
    // in the caller's vector, which outlives the groups.
    std::vector<Group> groups;
    for (const SkirmishTeamParamsItem& ship : ships) {
        const Ref<UnitClass> unitClass = ClassOf(ship);
        if (!unitClass) continue;
        const auto found = std::ranges::find(groups, unitClass, &Group::unitClass);
        if (found != groups.end())
            ++found->count;
        else
            groups.push_back({unitClass, &ship, 1});
    }
    // Classes of equal rating stay in the order in which they first appeared.
    std::ranges::stable_sort(groups, {}, [](const Group& group) { return group.unitClass->CombatRating; });
    for (const Group& group : groups) PopulateShip(*group.first, group.count, container, false);
}

void BattlesScreen::PopulateShip(const SkirmishTeamParamsItem& ship, int count, SceneObject& container, bool isPlayer) {
    const Ref<UnitClass> unitClass = ClassOf(ship);
    if (!unitClass) return;
    const Ref<SceneObject> icon = Instantiate(*ShipIconPrefab, container);
    icon->SetLocalScale({1, 1, 1});
    if (const Ref<Label> label = icon->GetComponentInChildren<Label>(Inactive::Include))
        label->SetText(Format("{0}x {1}", count, unitClass->GetClassAndSeriesName(false)) + (isPlayer ? " (P1)" : ""));
    if (const Ref<Image> image = icon->GetComponentInChildren<Image>(Inactive::Include)) {
        // Without an EngineKVO instance the icon comes from the class itself.
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        image->SetSprite(engine ? engine->engineResources->GetUnitClassIconSpriteOrDefault(*unitClass)
                                : unitClass->GetIconSprite());
    }
}

std::shared_ptr<ScenarioLoadData> BattlesScreen::GetLoadData(ScenarioInfo& scenario) {
    auto data = std::make_shared<SkirmishScenarioData>();
    data->scenarioInfo = scenario;
    if (const Ref<SkirmishScenarioParams> params = scenario.GetComponent<SkirmishScenarioParams>())
        data->Teams = params->Teams;
    return data;
}
