/*
 * Drives one scenario rule from frame update to outcome. OnUpdate asks CanEvaluate whether the
 * world's state permits a pass, Evaluate applies the time interval and tests the conditions, and
 * OnFired runs the actions before the object is switched off or destroyed. Init and FindTriggers
 * must both have run first: without Init no update gets through, and without FindTriggers the
 * condition list is empty, which counts as holding.
 */
#include "Engine/Triggers/TriggerGroup.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Triggers/EngineAction.h"
#include "Engine/Triggers/TriggerBase.h"
#include "Platform/Text/Format.h"

// The run state fireCount and nextEvaluationTime is listed beside the settings; engine, triggers
// and hasInit are not, as Init and FindTriggers fill them.
DESCRIBE(TriggerGroup) {
    schema
        .Fields(FIELD(UniqueId), FIELD(EvaluateDuringIntroState), FIELD(EvaluateFrequency), FIELD(FireAndDisable),
                FIELD(MaxFiredAction), FIELD(maxFireCount), FIELD(fireCount), FIELD(nextEvaluationTime))
        .Actions(ACTION(Evaluate), ACTION(AutoNameGameObject));
}

void TriggerGroup::FindTriggers() { triggers = GetObject().GetComponents<TriggerBase>(); }

void TriggerGroup::Init() {
    if (hasInit) return;
    engine = EngineKVO::Instance();
    if (engine) engine->RegisterTriggerGroup(*this);
    hasInit = true;
}

bool TriggerGroup::CanEvaluate() const {
    if (!hasInit || !EngineKVO::LoadedAndReady()) return false;
    const Ref<WorldBase> world = EngineKVO::Instance()->GetWorld();
    if (!world) return false;
    switch (world->GetObjectiveState()) {
        case ScenarioState::Playing: return true;
        case ScenarioState::Intro: return EvaluateDuringIntroState;
        default: return false;
    }
}

void TriggerGroup::OnUpdate() {
    if (CanEvaluate()) Evaluate();
}

void TriggerGroup::Evaluate() {
    // A call that finds no engine only picks one up; testing starts with the next call.
    if (!engine) {
        if (EngineKVO::LoadedAndReady()) engine = EngineKVO::Instance();
        return;
    }
    const Ref<WorldBase> world = engine->GetWorld();
    if (!world || !world->HasInitialised() || engine->ScenarioElapsedTime < nextEvaluationTime) return;

    // Every condition sees every pass: some of them latch what they saw.
    bool holds = true;
    // The loop runs over a copy, so a condition may alter the list. Evaluate stands left of && so
    // that an earlier failure can't skip it.
    for (const Ref<TriggerBase>& trigger : std::vector(triggers))
        if (trigger) holds = trigger->Evaluate(*engine) && holds;
    if (holds) OnFired();
    // Counted from this pass, not from the time it was due: due at 10, run at 10.3 with a
    // frequency of 1, next at 11.3.
    nextEvaluationTime = engine->ScenarioElapsedTime + static_cast<double>(EvaluateFrequency);
}

void TriggerGroup::OnFired() {
    ++fireCount;
    Execute();
    if (FireAndDisable) GetObject().SetActive(false);
    // With a limit of 3 the third firing ends the group, after its actions have run.
    if (maxFireCount > 0 && fireCount >= maxFireCount) OnMaxFired();
}

void TriggerGroup::Execute() {
    for (const Ref<EngineAction>& action : GetActions())
        if (action) action->Execute();
}

void TriggerGroup::OnMaxFired() {
    switch (MaxFiredAction) {
        case TriggerMaxFiredAction::Destroy: Destroy(GetObject()); break;
        case TriggerMaxFiredAction::Deactivate: GetObject().SetActive(false); break;
        case TriggerMaxFiredAction::None: break;
    }
}

std::vector<Ref<EngineAction>> TriggerGroup::GetActions() const { return GetObject().GetComponents<EngineAction>(); }

std::string TriggerGroup::GetGameObjectName() const {
    const std::vector<Ref<EngineAction>> actions = GetActions();
    // Only the first condition and first action go into the name; if either is absent, the id
    // alone has to do.
    if (triggers.empty() || !triggers.front() || actions.empty()) return Format("Trigger_{0}", UniqueId);
    return Format("Trigger_{0}_{1}_then_{2}", UniqueId, EnumName(triggers.front()->GetType()),
                  EnumName(actions.front()->GetType()));
}

void TriggerGroup::AutoNameGameObject() { GetObject().SetName(GetGameObjectName()); }
