/*
 * Fills a list with the starting roles found under PlayableGameTypesRoot, shows the credits and
 * ships of the selected one, and starts the game with it. A caller hands over the scenario and
 * seed settings through SetUniverseScenarioData, and the roles are filtered against that scenario
 * whenever the screen refreshes. Play completes the same shared data object and passes it to
 * ScenarioUI.
 */
#include "UI/Screens/UniverseSetup/UniverseGameTypeScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Screens/Scenarios/ScenarioUI.h"

DESCRIBE(UniverseGameTypeList) {}
// IconImage is the one optional reference, and Refresh tests it; the two labels are used without a
// test.
DESCRIBE(UniverseGameTypeListItem) { schema.Fields(FIELD(IconImage), REQUIRED(DescriptionLabel), REQUIRED(NameLabel)); }
DESCRIBE(UniverseGameTypeOption) { schema.Fields(REQUIRED(GameTypeInfo)); }
DESCRIBE(UniverseGameTypeScreen) {
    schema
        .Fields(REQUIRED(GameTypeList), REQUIRED(PlayButton), REQUIRED(StartingCreditsLabel),
                REQUIRED(StartingShipsLabel), REQUIRED(PlayableGameTypesRoot))
        .Actions(ACTION(Play));
}

void UniverseGameTypeListItem::Refresh() {
    if (!Item) return NameLabel->SetText("");
    NameLabel->SetText(Item->Name);
    DescriptionLabel->SetText(Item->Description);
    if (!IconImage || !EngineKVO::Instance()) return;  // pictures come from the running engine
    // An override class wins; without one, the class of the player's spawn unit is taken. A role
    // with neither sets no picture.
    Ref<UnitClass> shown = Item->DisplayIconOverrideUnitClass;
    if (!shown && Item->PlayerSpawnUnit) shown = Item->PlayerSpawnUnit->unitClass;
    if (shown) IconImage->SetSprite(shown->GetRenderSprite());
}

void UniverseGameTypeScreen::awake() {
    PlayButton->Clicked.Subscribe(*this, &Self::Play);
    GameTypeList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, auto, Ref<UniverseGameTypeInfo> selected) { GameTypeList_SelectedItemChanged(selected); });
}

// Only stores the values. The roles shown depend on scenarioInfo, so the list follows a new
// scenario at the next refresh, which onMadeCurrentPanel brings.
void UniverseGameTypeScreen::SetUniverseScenarioData(Ref<ScenarioInfo> scenario, Ref<WorldSeedSettings> seedSettings) {
    UniverseScenarioData->scenarioInfo = scenario;
    UniverseScenarioData->SeedSettings = seedSettings;
}

void UniverseGameTypeScreen::refresh() {
    GameTypeList->SetItems(GetShownGameTypes());
    // Called directly, so the labels match the new list whether or not SetItems raised a selection
    // event; with nothing selected it clears them.
    GameTypeList_SelectedItemChanged(GameTypeList->GetFirstSelectedItem());
}

void UniverseGameTypeScreen::onMadeCurrentPanel(bool) { refresh(); }

std::vector<Ref<UniverseGameTypeInfo>> UniverseGameTypeScreen::GetShownGameTypes() const {
    std::vector<Ref<UniverseGameTypeInfo>> shown;
    for (const Ref<UniverseGameTypeOption>& option :
         PlayableGameTypesRoot->GetComponentsInChildren<UniverseGameTypeOption>()) {
        if (option->GameTypeInfo && CanPlayGameType(*option)) shown.push_back(option->GameTypeInfo);
    }
    return shown;
}

bool UniverseGameTypeScreen::CanPlayGameType(const UniverseGameTypeOption& option) const {
    const GameController& game = *GameController::Instance();
    // The first test keeps two null scenarios from comparing as equal, so without a scenario every
    // role is allowed.
    const bool sandbox =
        UniverseScenarioData->scenarioInfo && UniverseScenarioData->scenarioInfo == game.SandboxScenarioInfo;
    if (!sandbox) return true;
    switch (option.GameTypeInfo->GameType) {
        case UniverseGameType::TheFugitive:
        case UniverseGameType::Empire: return game.IsEmpireSeedingInSandboxEnabled();
        case UniverseGameType::Bandits: return game.GetSandboxPlayerSettings()->FactionSeedingBanditFactions;
        default: return true;
    }
}

void UniverseGameTypeScreen::GameTypeList_SelectedItemChanged(Ref<UniverseGameTypeInfo> selected) {
    if (!selected) {
        StartingCreditsLabel->SetText("");
        StartingShipsLabel->SetText("");
        return;
    }
    StartingCreditsLabel->SetText(TextFormattingHelper::FormatCreditsWithDashForZero(selected->StartingCredits, true));
    std::vector<std::string> ships;
    for (const Ref<UniverseGameTypeSpawnUnit>& unit : selected->SpawnUnits) {
        // Units without a class are skipped and repeats stay: two units named A and one named B
        // give "A, A, B".
        if (unit && unit->unitClass) ships.push_back(unit->unitClass->GetClassAndSeriesName());
    }
    StartingShipsLabel->SetText(Strings::Join(ships, ", "));
}

void UniverseGameTypeScreen::Play() {
    const Ref<UniverseGameTypeInfo> selected = GameTypeList->GetFirstSelectedItem();
    if (!selected) return;
    // The data object lives with the screen and serves again for a later start, so role, pilot
    // name and save path are set anew before PlayScenario gets it.
    UniverseScenarioData->GameTypeInfo = selected;
    UniverseScenarioData->PilotName = GameController::Instance()->DefaultPilotName;
    UniverseScenarioData->FullSaveGamePath.clear();
    ScenarioUI::PlayScenario(UniverseScenarioData, EngineLaunchSource::Unspecified);
}
