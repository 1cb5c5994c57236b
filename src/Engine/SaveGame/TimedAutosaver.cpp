/*
 * Compares scenario time with the last autosave on each update, but only while a loaded scenario
 * is being played.
 */
#include "Engine/SaveGame/TimedAutosaver.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/Scenario/WorldBase.h"

DESCRIBE(TimedAutosaver) {}

void TimedAutosaver::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    const Ref<GameController> game = GameController::Instance();
    const Ref<AutoSaveSettings> settings = game ? game->GetAutoSaveSettings() : Ref<AutoSaveSettings>();
    if (!settings || !settings->AutoSaveAfterDuration) return;
    EngineKVO& engine = *EngineKVO::Instance();
    const Ref<WorldBase> world = engine.GetWorld();
    if (!world || world->GetObjectiveState() != ScenarioState::Playing) return;
    // Before the first autosave the interval counts from scenario time zero.
    const double sinceLast = engine.ScenarioElapsedTime - engine.TimeOfLastAutoSave.value_or(0);
    // A setting of 10 minutes asks after 600 seconds, and asks again on later updates until
    // TimeOfLastAutoSave moves.
    if (sinceLast > settings->AutoSaveAfterDurationMinutes * 60.0) engine.AutoSaveIfPossible();
}
