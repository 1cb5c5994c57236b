/*
 * Shows a list of scenarios, keeps the details beside it in step with the selection and starts the
 * chosen one. The list filters and sorts its scenarios when it refreshes, and the screen then
 * picks the item to select. A click on the play button runs through OnPlayingScenario and
 * GetLoadData, which derived screens can override, to the static PlayScenario. The GameController
 * carries the last attempted scenario from that start to the next pick, and the difficulty is
 * stored when the screen is left.
 */
#include "UI/Screens/Scenarios/ScenarioUI.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/StoredOption.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Application.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/DifficultySlider.h"
#include "UI/Screens/Scenarios/BattlesScreen.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"

DESCRIBE(ScenarioItemListUI) { schema.Fields(FIELD(VisibleScenarios), FIELD(ShowTutorials), FIELD(ShowMissions)); }
DESCRIBE(ScenarioSelectButtonUI) {
    schema.Fields(FIELD(ComingSoonText), FIELD(CompletionImages), REQUIRED(Label), REQUIRED(LockedObject),
                  REQUIRED(TutorialLabel));
}
// None of the REQUIRED widgets is tested for null below, whereas the optional ones are tested
// before use.
DESCRIBE(ScenarioUI) {
    schema
        .Fields(FIELD(TitleText), FIELD(SelectedScenarioRoot), FIELD(CombatDifficultySlider), REQUIRED(PlayButton),
                FIELD(ScenarioDescriptionLabel), FIELD(ScenarioDescriptionScrollRect), FIELD(ScenarioFactionLabel),
                REQUIRED(ScenarioItemList), FIELD(ScenarioPilotLabel), REQUIRED(ScenarioSectorLabel),
                REQUIRED(ScenarioStarDateLabel), REQUIRED(ScenarioTitleLabel), FIELD(UseFactionShortName))
        .Actions(ACTION(PlaySelectedScenario));
}
DESCRIBE(ScenariosUI) {}

namespace {

// AllScenariosUnlocked counts only in development builds, while IgnoreScenarioPrereqs works in
// every build.
bool IsUnlocked(const ScenarioInfo& scenario) {
    const GameController& game = *GameController::Instance();
    return scenario.GetIsUnlocked() || game.IgnoreScenarioPrereqs ||
           (Application::IsDevelopmentBuild() && game.AllScenariosUnlocked);
}

std::string OrUnknown(const std::string& text) { return Strings::IsBlank(text) ? "Unknown" : text; }

}  // namespace

// The list

void ScenarioItemListUI::OnRefreshing() {
    // Empty entries drop out here, so the sort and the removal below can dereference every item.
    std::vector<Ref<ScenarioInfo>> shown;
    for (const Ref<ScenarioInfo>& scenario : VisibleScenarios)
        if (scenario && (scenario->IsTutorial ? ShowTutorials : ShowMissions)) shown.push_back(scenario);
    std::ranges::stable_sort(shown, [](const Ref<ScenarioInfo>& a, const Ref<ScenarioInfo>& b) {
        // False sorts before true, so ComingSoon weighs first and puts even an early tutorial
        // behind missions that can be played now. Date parts compare as numbers, month 3 before
        // month 10. Scenarios equal in all five keys keep their order from VisibleScenarios.
        return std::tuple(a->ComingSoon, !a->IsTutorial, a->DateYear, a->DateMonth, a->DateDay) <
               std::tuple(b->ComingSoon, !b->IsTutorial, b->DateYear, b->DateMonth, b->DateDay);
    });
    // ShowInListWhenLocked matters only for a locked scenario; without ShowInScenarioUI an
    // unlocked one is dropped as well.
    std::erase_if(shown, [](const Ref<ScenarioInfo>& scenario) {
        return !scenario->ShowInScenarioUI || (!IsUnlocked(*scenario) && !scenario->ShowInListWhenLocked);
    });
    SetItems(std::move(shown));
    ScrollList::OnRefreshing();
}

void ScenarioSelectButtonUI::Refresh() {
    // OnEnabled calls this too, so a button without an item is left as it is.
    if (!Item) return;
    const ScenarioInfo& scenario = *Item;
    const bool unlocked = IsUnlocked(scenario);
    if (ComingSoonText) ComingSoonText->GetObject().SetActive(scenario.ComingSoon);
    TutorialLabel->SetActive(scenario.IsTutorial);
    LockedObject->SetActive(!unlocked);
    if (const Ref<Toggle> toggle = GetComponent<Toggle>()) toggle->SetInteractable(unlocked && !scenario.ComingSoon);
    Label->SetText(scenario.Title);

    // A level below zero shows no marks. Level 2 lights images 0, 1 and 2, all in colour 2;
    // without ShowCompletionDifficultyLevels it drops to 0, which leaves one image in colour 0.
    int level = scenario.GetCompletionDifficultyLevel();
    const bool showMarks = unlocked && level >= 0 && scenario.ShowCompletionData;
    if (showMarks && !scenario.ShowCompletionDifficultyLevels) level = 0;
    const std::vector<Colour>& colours = GameController::Instance()->CompletionColors;
    for (int i = 0; i < std::ssize(CompletionImages); ++i) {
        if (!CompletionImages[i]) continue;
        const bool shown = showMarks && i <= level;
        CompletionImages[i]->GetObject().SetActive(shown);
        // A level beyond the colour table leaves the image in the colour it has.
        if (shown && level < std::ssize(colours)) CompletionImages[i]->SetColour(colours[level]);
    }
}

// The screen

void ScenarioUI::SetListedKinds(bool showTutorials, bool showMissions) {
    // Only the filters change here; the list follows at its next refresh.
    ScenarioItemList->ShowTutorials = showTutorials;
    ScenarioItemList->ShowMissions = showMissions;
}

void ScenarioUI::awake() {
    if (SelectedScenarioRoot) SelectedScenarioRoot->SetActive(static_cast<bool>(GetSelectedScenario()));
}

void ScenarioUI::start() {
    // The virtual call fills the details, those of a derived screen included, before their root is
    // shown.
    const auto showSelected = [this](Ref<ScenarioInfo> old) {
        OnSelectedItemChanged(old);
        if (SelectedScenarioRoot) SelectedScenarioRoot->SetActive(static_cast<bool>(GetSelectedScenario()));
    };
    ScenarioItemList->SelectedItemChanged.Subscribe(
        *this, [showSelected](auto&, Ref<ScenarioInfo> old, Ref<ScenarioInfo>) { showSelected(old); });
    // The list may have picked its first item before we listened: show that one now.
    if (GetSelectedScenario()) showSelected({});
    PlayButton->Clicked.Subscribe(*this, &Self::PlaySelectedScenario);
    isStarted = true;
}

void ScenarioUI::onEnable() {
    UpdatePlayButtonEnabled();
    // Held back until start has subscribed to the list's selection.
    if (isStarted) ScenarioItemList->Refresh();
}

void ScenarioUI::refresh() {
    ScenarioItemList->Refresh();
    SelectBestItem();
    if (!CombatDifficultySlider) return;
    const GameController& game = *GameController::Instance();
    CombatDifficultySlider->Init();
    // The stored index may not fit the present levels: with three of them, a stored 5 becomes 2.
    // The inner max keeps the upper bound at 0 when there are no levels, so the bounds stay in
    // order.
    const int stored =
        StoredOption::Read(GameController::CombatDifficultyLevelKey, game.GetCombatDifficultyLevelIndex());
    CombatDifficultySlider->SetDifficultyLevelIndex(
        Clamp(stored, 0, std::max(0, static_cast<int>(game.CombatDifficultyLevels.size()) - 1)));
}

void ScenarioUI::SelectBestItem() {
    const GameController& game = *GameController::Instance();
    const std::vector<Ref<ScenarioInfo>> items = ScenarioItemList->GetActiveItems();
    Ref<ScenarioInfo> best;
    // The last attempted scenario comes first. In a list A, B, C with B attempted, C is chosen if
    // B was completed and C is unlocked, otherwise B again. An attempted scenario that this list
    // does not show decides nothing.
    if (game.LastAttemptedScenario) {
        Log::Info("ScenarioUI: Last attempted scenario was {0}", game.LastAttemptedScenario->Title);
        const auto found = std::ranges::find(items, game.LastAttemptedScenario);
        if (found != items.end()) {
            const auto next = found + 1;
            best = game.LastAttemptedScenarionCompleted && next != items.end() && IsUnlocked(**next) ? *next : *found;
        }
    }
    if (!best) {
        // Next comes the first scenario that is open and not yet completed, then simply the first
        // item. An empty list leaves the selection untouched.
        const auto open = std::ranges::find_if(
            items, [](const Ref<ScenarioInfo>& s) { return !s->ComingSoon && IsUnlocked(*s) && !s->IsCompleted(); });
        best = open != items.end() ? *open : items.empty() ? Ref<ScenarioInfo>() : items.front();
    }
    if (best) SetSelectedScenario(best);
    ScenarioItemList->ScrollToSelected();
}

void ScenarioUI::OnSelectedItemChanged(Ref<ScenarioInfo>) {
    // With nothing selected the old texts stay as they are, but the play button is still updated
    // and so becomes disabled.
    if (const Ref<ScenarioInfo> scenario = GetSelectedScenario()) {
        if (ScenarioDescriptionLabel) ScenarioDescriptionLabel->SetText(GetDescriptionText(*scenario));
        ScenarioTitleLabel->SetText(scenario->Title);
        if (ScenarioFactionLabel) {
            const Ref<Faction> faction = scenario->PilotFaction;
            ScenarioFactionLabel->SetText(
                OrUnknown(faction ? (UseFactionShortName ? faction->ShortName : faction->Name) : ""));
        }
        if (ScenarioPilotLabel) ScenarioPilotLabel->SetText(OrUnknown(scenario->PilotName));
        // The name of the initial scene wins over SectorName, which serves only scenarios without
        // such a scene.
        ScenarioSectorLabel->SetText(
            OrUnknown(scenario->InitialScene ? scenario->InitialScene->Name : scenario->SectorName));
        ScenarioStarDateLabel->SetText(
            Format("{0}-{1}-{2}", scenario->DateYear, scenario->DateMonth, scenario->DateDay));
    }
    if (ScenarioDescriptionScrollRect) ScenarioDescriptionScrollRect->SetVerticalNormalizedPosition(1);
    UpdatePlayButtonEnabled();
}

std::string ScenarioUI::GetDescriptionText(const ScenarioInfo& scenario) const {
    std::string text = scenario.Description;
    const Ref<ScenarioInfo> selected = GetSelectedScenario();
    // The hint needs an uncompleted prerequisite to name; a scenario locked for another reason
    // gets none.
    if (selected && !IsUnlocked(*selected))
        if (const Ref<ScenarioInfo> prereq = selected->GetUncompletedPrereq())
            text += Format("\n\nComplete \"{0}\" to unlock", prereq->Title);
    if (!scenario.MissionLog.empty()) text += "\n\n<b>Mission Log</b>\n\n" + scenario.MissionLog;
    return text;
}

void ScenarioUI::UpdatePlayButtonEnabled() {
    // Also runs in every update, so a change in what is unlocked reaches the button without a new
    // selection.
    const Ref<ScenarioInfo> scenario = GetSelectedScenario();
    PlayButton->SetInteractable(scenario && scenario->ShowInScenarioUI && !scenario->ComingSoon &&
                                (IsUnlocked(*scenario) || GameController::Instance()->IgnoreScenarioPrereqs));
}

void ScenarioUI::PlaySelectedScenario() {
    if (const Ref<ScenarioInfo> scenario = GetSelectedScenario()) OnPlayingScenario(*scenario);
}

void ScenarioUI::PlayScenario(std::shared_ptr<ScenarioLoadData> loadData, EngineLaunchSource launchSource) {
    GameController& game = *GameController::Instance();
    game.LaunchOrigin = launchSource;
    // Read before loadData is moved into the loader. Clearing the completed flag makes
    // SelectBestItem return to this scenario rather than the one after it, until the flag is set
    // again.
    game.LastAttemptedScenario = loadData->scenarioInfo;
    game.LastAttemptedScenarionCompleted = false;
    if (const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get()) loader->TryLoadScenario(std::move(loadData));
}

void ScenarioUI::OnPlayingScenario(ScenarioInfo& scenario) { PlayScenario(GetLoadData(scenario), LaunchOrigin); }

std::shared_ptr<ScenarioLoadData> ScenarioUI::GetLoadData(ScenarioInfo& scenario) {
    auto data = std::make_shared<ScenarioLoadData>();
    data->scenarioInfo = scenario;
    return data;
}

void ScenarioUI::StoreDifficulty() {
    if (!CombatDifficultySlider) return;
    // The slider's value must reach the game first, because the preference is saved from the
    // game's setting.
    CombatDifficultySlider->SetGameDifficultyFromSliderValue();
    GameController::Instance()->SaveCombatDifficultyPreference();
    Preferences::Save();
}

void ScenarioUI::onDisable() {
    ScreenBase::onDisable();
    StoreDifficulty();
}

bool ScenarioUI::onNavigatingBack() {
    // Stored before the base class decides, so the difficulty is kept whatever it answers.
    StoreDifficulty();
    return ScreenBase::onNavigatingBack();
}
