/*
 * Starts a scenario, fresh or from a saved game, and deals with starts that fail. Every
 * TryLoadScenario ends in the one that takes ScenarioLoadData, which checks the request and queues
 * it. After a delay OnUpdate hands the data to WorldBase::LoadData and loads the scene
 * asynchronously; a later update checks that the scene brought a world. Failures and damaged saves
 * go through ShowFailedStart, which offers a backup if there is one. The load screen may check a
 * save beforehand, and the load that follows at once reuses that result.
 */
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "Engine/Application/GameController.h"
#include "Engine/Application/Versioning.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/EngineSaveGameHeader.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/WorldBase.h"
#include "Platform/Application.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Files.h"
#include "UI/ScreenNames.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Startup/LoadingScreenUI.h"
#include "UI/Startup/StartFailureScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(ScenarioLoaderUI) { schema.Fields(FIELD(LoadScenarioDelay)); }

// Covers both stages: the data is queued during the delay, and the operation takes over once the
// scene is loading.
bool ScenarioLoaderUI::IsLoading() const { return queuedLoadData || loadOperation; }

bool ScenarioLoaderUI::TryLoadScenario(Ref<ScenarioInfo> scenario) {
    const auto loadData = std::make_shared<ScenarioLoadData>();
    loadData->scenarioInfo = scenario;
    return TryLoadScenario(loadData);
}

bool ScenarioLoaderUI::TryLoadScenario(const EngineSaveGameHeader& header) {
    const auto loadData = std::make_shared<ScenarioLoadData>();
    // An id that finds no scenario needs no test here, as the overload called below rejects null.
    loadData->scenarioInfo = GameController::Instance()->GetScenarioInfoById(header.ScenarioInfoId);
    loadData->FullSaveGamePath = header.FullPath;
    loadData->SaveVersion = header.SaveVersion;
    return TryLoadScenario(loadData);
}

bool ScenarioLoaderUI::TryLoadScenario(std::shared_ptr<ScenarioLoadData> loadData) {
    if (!loadData || !loadData->scenarioInfo) {
        Log::Error("Unable to LoadScenario. Null ScenarioInfo specified");
        return false;
    }
    // Only a running scene load blocks a new one; a request still waiting out its delay is
    // replaced by the newer one.
    if (loadOperation && !loadOperation->IsDone) return false;
    EngineIO::WaitForSaves();  // the save being written may be the one to load, and its outcome belongs to this game
    // Checked before the clock, the music or the screens are touched, so that a refusal leaves the
    // present game as it was.
    if (!loadData->FullSaveGamePath.empty() && RefuseDamagedSave(loadData->FullSaveGamePath)) return false;

    Time::SetScale(0);
    const std::string& scene = loadData->scenarioInfo->TargetSceneName;
    Log::Info("Scenario loading Scene: {0} SaveGame: \"{1}\"", scene, loadData->FullSaveGamePath);
    if (scene.empty()) {
        Log::Error("RigSceneName is not assigned");
        return false;
    }
    QueueSceneLoad(std::move(loadData));
    return true;
}

void ScenarioLoaderUI::QueueSceneLoad(std::shared_ptr<ScenarioLoadData> loadData) {
    constexpr float MusicFadeSeconds = 0.8f;
    if (const auto music = GameController::Instance()->MusicPlayer) music->ClearAllTracksWithFadeOut(MusicFadeSeconds);
    // The listeners and startingScenario take what they need before the data is moved into the
    // queue below.
    LoadingScenario(*this, *loadData);
    // Kept apart from the load data, which is gone by the time a failure is reported.
    startingScenario = loadData->scenarioInfo;
    queuedLoadData = std::move(loadData);
    // Measured in real time, because the game clock stands still during the load and a delay on it
    // would never run out.
    loadScenarioTime = Time::Real() + LoadScenarioDelay;

    UIController::Instance()->QuickMsg->ClearMessages();
    UI::GetNavigator().RemoveAllInStack();
    Time::SetScale(0);  // a pausing screen restarts the clock as it closes
    // Added beside the present scene, and only if no loading screen is up yet.
    if (!LoadingScreenUI::Instance()) Scenes::Load(ScreenNames::LoadingSceneName, SceneMode::Additive);
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) engine->SetActiveSector({});
}

void ScenarioLoaderUI::OnUpdate() {
    if (loadOperation && loadOperation->IsDone) FinishSceneLoad();
    // The load starts at the first update after the delay has passed. Queued at 10.0 with a delay
    // of 0.5, it waits at 10.5 and starts at 10.52.
    if (!queuedLoadData || Time::Real() <= loadScenarioTime) return;
    // Has to be in place before the scene is loaded. The move also empties the queue, so the next
    // update does not start the same load again.
    WorldBase::LoadData = std::move(queuedLoadData);
    loadOperation = Scenes::LoadAsync(WorldBase::LoadData->scenarioInfo->TargetSceneName);
}

void ScenarioLoaderUI::FinishSceneLoad() {
    // Cleared first, so the loader no longer counts as loading when a failure is reported and a
    // backup may be loaded.
    const std::shared_ptr<const SceneLoad> load = std::exchange(loadOperation, nullptr);
    // A scene with a world is a success, and the load data is left in place for it. In all other
    // cases the data is dropped.
    if (load->Root && load->Root->GetComponentInChildren<WorldBase>()) return;
    WorldBase::LoadData.reset();
    if (load->Failure) return ReportFailedStart(load->Failure->what(), DescribeStartFailure(*load->Failure));
    const std::string cause =
        Format("The scene \"content/Scenes/{0}.yaml\" has no world.", startingScenario->TargetSceneName);
    ReportFailedStart(cause, cause);
}

// Given a save path, the message can offer the backup of that save.
void ScenarioLoaderUI::ReportStartFailure(const std::exception& error, const std::string& savePath) {
    ReportFailedStart(error.what(), DescribeStartFailure(error), savePath);
}

void ScenarioLoaderUI::ReportFailedStart(const std::string& cause, const std::string& told,
                                         const std::string& savePath) {
    Log::Error("Failed to start game: {0}", cause);
    if (const auto loadingScreen = LoadingScreenUI::Instance()) Destroy(loadingScreen->GetObject().GetRoot());
    // The way back leads to the main menu, and would only bring this again.
    const Ref<GameController> game = GameController::Instance();
    if (startingScenario && game && startingScenario == game->MainMenuScenario)
        return ShowFailedStart(told + "\n\nThe main menu cannot open without it, so the game will close.", savePath,
                               [] { Application::Quit(); });
    ShowFailedStart(told, savePath, [] { UI::QuitToMainMenu(); });
}

namespace {

// A file as it was when the load screen last found it whole.
struct WholeFile {
    std::string Path;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type WriteTime;
    double CheckedAt = 0;  // real time
};

// Empty if the file cannot be examined; no match is then possible and the save is checked in full.
std::optional<WholeFile> Stamp(const std::string& path) {
    try {
        return WholeFile{path, Files::GetSize(path), Files::GetLastWriteTime(path), Time::Real()};
    } catch (const IOError&) {
        return std::nullopt;
    }
}

// Set only by the load screen's check, and taken by the load that follows it at once.
std::optional<WholeFile> checkedAheadOfLoading;

}  // namespace

bool ScenarioLoaderUI::RefuseDamagedSave(const std::string& savePath) {
    // The second look, moments after the load screen's, does not read a file that has not changed since then.
    constexpr double FreshForSeconds = 5;
    // Taken out whatever happens next, so one early check spares one later check at most.
    const std::optional<WholeFile> ahead = std::exchange(checkedAheadOfLoading, std::nullopt);
    const std::optional<WholeFile> now = ahead ? Stamp(savePath) : std::nullopt;
    // Path, size and write time must all agree. Checked at 100.0 and loaded at 101.2, the file is
    // not read again; at 105.0 the difference is no longer below 5 and it is.
    if (now && ahead->Path == now->Path && ahead->Size == now->Size && ahead->WriteTime == now->WriteTime &&
        now->CheckedAt - ahead->CheckedAt < FreshForSeconds)
        return false;
    const std::optional<std::string> damage = EngineIO::CheckSaveFile(savePath);
    if (!damage) return false;
    Log::Error("Failed to start game: \"{0}\" is damaged: {1}", savePath, *damage);
    // Nothing has been started yet, so closing the message needs no further step.
    ShowFailedStart(*damage, savePath, [] {});
    return true;
}

bool ScenarioLoaderUI::RefuseDamagedSaveAheadOfLoading(const std::string& savePath) {
    // Without this, a stamp left from an earlier call could let the check below pass without
    // reading the file.
    checkedAheadOfLoading.reset();
    // Taken before the file is read: if it is written to during the check, the later stamp differs
    // and the file is read again.
    const std::optional<WholeFile> before = Stamp(savePath);
    if (RefuseDamagedSave(savePath)) return true;
    checkedAheadOfLoading = before;
    return false;
}

// Without a backup, done runs when the message is closed. With one, Ok loads the backup and done
// is not called; any other answer calls it.
void ScenarioLoaderUI::ShowFailedStart(const std::string& cause, const std::string& savePath,
                                       std::function<void()> done) {
    const std::optional<std::string> backup =
        savePath.empty() ? std::nullopt : SaveGameUtilities::FindBackupOf(savePath);
    std::string text = "Failed to start game\n" + cause;
    if (!backup) {
        UIController::Instance()->ShowMessageBox(
            text, MessageBoxButtons::Ok, [done = std::move(done)](MessageBoxScreen&, MessageBoxResult) { done(); },
            MessageBoxIcon::Error);
        return;
    }
    text += "\n\nA backup of this saved game exists. Load the backup?";
    UIController::Instance()->ShowMessageBox(
        text, MessageBoxButtons::OkCancel,
        [done = std::move(done), path = *backup](MessageBoxScreen&, MessageBoxResult result) {
            if (result == MessageBoxResult::Ok)
                LoadBackup(path);
            else
                done();
        },
        MessageBoxIcon::Error);
}

void ScenarioLoaderUI::LoadBackup(const std::string& backupPath) {
    const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get();
    std::optional<EngineSaveGameHeader> header;
    // An unreadable header is only logged here; it stays empty and leads to the main menu below,
    // just as a missing loader or a refused load does.
    try {
        header = SaveGameUtilities::LoadHeader(backupPath);
    } catch (const std::exception& error) {
        Log::Error("Cannot read the backup \"{0}\": {1}", backupPath, error.what());
    }
    if (!header || !loader || !loader->TryLoadScenario(*header)) UI::QuitToMainMenu();
}
