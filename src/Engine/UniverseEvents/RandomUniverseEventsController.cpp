/*
 * Fires a random enabled event from the components below the controller once scenario time passes
 * the stored deadline, then draws the next deadline. Nothing fires until engine and world are
 * initialised and the scenario is being played.
 */
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/UniverseEvents/RandomUniverseEvent.h"
#include "Math/Random.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(RandomUniverseEventsController) {
    schema.Fields(FIELD(MaxTimeBetweenEvents), FIELD(MinTimeBetweenEvents), FIELD(NextEventTime))
        .Actions(ACTION(Init), ACTION(GenerateEvent));
}

void RandomUniverseEventsController::Init() {
    const EngineKVO& engine = *EngineKVO::Instance();
    const float draw = Random::Value();
    // The minimum is not applied here, so the first event can come early: a draw of 0.25 with the
    // default 720 gives 180 seconds from now.
    NextEventTime = engine.ScenarioElapsedTime + draw * MaxTimeBetweenEvents;
}

double RandomUniverseEventsController::GetNextEventTime() const {
    const float draw = Random::Value();
    // With the defaults, a draw of 0.5 gives 360 + 360 * 0.5 = 540 seconds from now.
    return EngineKVO::Instance()->ScenarioElapsedTime +
           (MinTimeBetweenEvents + (MaxTimeBetweenEvents - MinTimeBetweenEvents) * draw);
}

void RandomUniverseEventsController::GenerateEvent() {
    std::vector<Ref<RandomUniverseEvent>> events;
    for (const Ref<RandomUniverseEvent>& event : GetComponentsInChildren<RandomUniverseEvent>())
        if (event->IsEnabled()) events.push_back(event);
    if (events.empty()) return;
    CollectionExtensions::GetRandom(events)->Generate(false);
}

void RandomUniverseEventsController::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->HasInitialized()) return;
    const Ref<WorldBase> world = engine->GetWorld();
    if (!world || !world->HasInitialised() || world->GetObjectiveState() != ScenarioState::Playing) return;
    if (NextEventTime >= engine->ScenarioElapsedTime) return;
    // The deadline moves on even when no event was enabled, so an empty pick waits a whole
    // interval too.
    GenerateEvent();
    UpdateNextEventTime();
}
