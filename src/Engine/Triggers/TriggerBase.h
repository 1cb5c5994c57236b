#pragma once

#include "Common/Scenarios/ComparisonOp.h"
#include "Common/Scenarios/TriggerType.h"
#include "Platform/Scene/Component.h"

class BinaryReader;
class BinaryWriter;
class EngineKVO;
class TriggerGroup;

// One condition of a trigger group, on the group's own object. Conditions that refer to world objects store them
// by id in saved games.
class TriggerBase : public Component {
    COMPONENT(TriggerBase, Component)

public:
    bool Invert = false;  // holds when its test fails

    virtual TriggerType GetType() const { return TriggerType::Unspecified; }
    virtual void WriteBinary(BinaryWriter& /*writer*/, EngineKVO& /*engine*/) const {}
    virtual void ReadBinary(BinaryReader& /*reader*/, EngineKVO& /*engine*/) {}
    bool Evaluate(EngineKVO& engine) { return evaluate(engine) != Invert; }
    Ref<TriggerGroup> GetTriggerGroup() const { return triggerGroup; }

    // value op reference; an unknown operator compares false.
    static bool Compare(ComparisonOp op, double value, double reference);

protected:
    virtual bool evaluate(EngineKVO& /*engine*/) { return false; }
    void OnCreated() override;

private:
    Ref<TriggerGroup> triggerGroup;
};
