#pragma once

#include "Common/Scenarios/ActionType.h"
#include "Platform/Scene/Component.h"

class BinaryReader;
class BinaryWriter;
class EngineKVO;

// One scripted change to the running game, run when its trigger group fires. Actions that refer to world objects
// store them by id in saved games.
class EngineAction : public Component {
    COMPONENT(EngineAction, Component)

public:
    virtual ActionType GetType() const { return ActionType::Unspecified; }
    virtual void Execute() {}
    virtual void WriteBinary(BinaryWriter& /*writer*/, EngineKVO& /*engine*/) const {}
    virtual void ReadBinary(BinaryReader& /*reader*/, EngineKVO& /*engine*/) {}
    void Validate() { validate(); }

protected:
    virtual void validate() {}
    static Ref<EngineKVO> GetEngine();
};
