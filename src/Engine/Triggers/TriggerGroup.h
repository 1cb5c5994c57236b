#pragma once

#include "Common/Scenarios/TriggerMaxFiredAction.h"
#include "Platform/Scene/Component.h"

class EngineAction;
class EngineKVO;
class TriggerBase;

// A scripted rule of an authored scenario: one object with this group, its conditions and its actions. While the
// object is active the group tests every condition at an interval of scenario time; when all hold it fires, runs
// its actions in component order, and then switches itself off or removes itself as set.
class TriggerGroup : public Component {
    COMPONENT(TriggerGroup, Component)

public:
    int UniqueId = -1;
    bool EvaluateDuringIntroState = false;
    float EvaluateFrequency = 1;  // seconds of scenario time between evaluations
    bool FireAndDisable = true;   // switch the object off each time it fires
    TriggerMaxFiredAction MaxFiredAction = TriggerMaxFiredAction::Destroy;

    void FindTriggers();  // the conditions on this object, not on its children
    void Init();          // once: registers it with the engine
    bool HasInit() const { return hasInit; }
    bool CanEvaluate() const;
    void Evaluate();  // one pass, when the interval has passed
    std::vector<Ref<EngineAction>> GetActions() const;
    const std::vector<Ref<TriggerBase>>& GetTriggers() const { return triggers; }

    int GetFireCount() const { return fireCount; }
    void SetFireCount(int value) { fireCount = value; }
    int GetMaxFireCount() const { return maxFireCount; }
    void SetMaxFireCount(int value) { maxFireCount = value; }  // 0 or less: no limit
    bool HasFired() const { return fireCount > 0; }
    double GetNextEvaluationTime() const { return nextEvaluationTime; }
    void SetNextEvaluationTime(double value) { nextEvaluationTime = value; }

    std::string GetGameObjectName() const;
    void AutoNameGameObject();

protected:
    void OnUpdate() override;

private:
    void OnFired();
    void Execute();
    void OnMaxFired();

    Ref<EngineKVO> engine;
    double nextEvaluationTime = 0;  // scenario seconds
    std::vector<Ref<TriggerBase>> triggers;
    bool hasInit = false;
    int fireCount = 0;
    int maxFireCount = 1;
};
