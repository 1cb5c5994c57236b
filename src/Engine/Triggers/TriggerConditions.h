#pragma once

#include "Engine/Triggers/TriggerBase.h"

class CargoClass;
class Fleet;
class Sector;
class Unit;

// The conditions that scenarios test, one small class each. Each reports its stored code.

class Trigger_Always : public TriggerBase {
    COMPONENT(Trigger_Always, TriggerBase)

public:
    TriggerType GetType() const override { return TriggerType::Always; }

protected:
    bool evaluate(EngineKVO&) override { return true; }
};

// Holds once Time seconds of scenario time have passed since it was first tested.
class Trigger_Scenario_TimeElapsed : public TriggerBase {
    COMPONENT(Trigger_Scenario_TimeElapsed, TriggerBase)

public:
    float Time = 4;

    TriggerType GetType() const override { return TriggerType::Scenario_TimeElapsed; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;

private:
    bool hasSetTime = false;
    double targetTime = 0;
};

class Trigger_Player_InSector : public TriggerBase {
    COMPONENT(Trigger_Player_InSector, TriggerBase)

public:
    Ref<Sector> sector;

    TriggerType GetType() const override { return TriggerType::Player_InSector; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

// Closer than Distance, whatever the sectors.
class Trigger_Player_NearUnit : public TriggerBase {
    COMPONENT(Trigger_Player_NearUnit, TriggerBase)

public:
    float Distance = 200;
    Ref<Unit> TargetUnit;

    TriggerType GetType() const override { return TriggerType::Player_NearUnit; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

class Trigger_Player_IsPilotting : public TriggerBase {
    COMPONENT(Trigger_Player_IsPilotting, TriggerBase)

public:
    bool WaitForHud = true;  // also flying, with the HUD on screen

    TriggerType GetType() const override { return TriggerType::Player_IsPilotting; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

class Trigger_Player_DockedAtUnit : public TriggerBase {
    COMPONENT(Trigger_Player_DockedAtUnit, TriggerBase)

public:
    Ref<Unit> Target;

    TriggerType GetType() const override { return TriggerType::Player_DockedAtUnit; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

// The HUD's target is Target; no target and no Target count as the same.
class Trigger_Player_CurrentHudTarget : public TriggerBase {
    COMPONENT(Trigger_Player_CurrentHudTarget, TriggerBase)

public:
    Ref<Unit> Target;

    TriggerType GetType() const override { return TriggerType::Player_CurrentHudTarget; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

// No faction at war with the player still owns a ship or station.
class Trigger_Player_NoHostileFactions : public TriggerBase {
    COMPONENT(Trigger_Player_NoHostileFactions, TriggerBase)

public:
    TriggerType GetType() const override { return TriggerType::Player_NoHostileFactions; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

class Trigger_Fleet_DestroyedOrNoPilots : public TriggerBase {
    COMPONENT(Trigger_Fleet_DestroyedOrNoPilots, TriggerBase)

public:
    Ref<Fleet> fleet;

    TriggerType GetType() const override { return TriggerType::Fleet_DestroyedOrNoPilots; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

class Trigger_Unit_HasCargo : public TriggerBase {
    COMPONENT(Trigger_Unit_HasCargo, TriggerBase)

public:
    Ref<CargoClass> CargoType;
    ComparisonOp Operator = ComparisonOp::LessThan;
    int Quantity = 1;
    Ref<Unit> unit;

    TriggerType GetType() const override { return TriggerType::Unit_HasCargo; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

// At least MinCount of Units (all of them when it is negative) are destroyed or gone.
class Trigger_Units_Destroyed : public TriggerBase {
    COMPONENT(Trigger_Units_Destroyed, TriggerBase)

public:
    int MinCount = -1;
    std::vector<Ref<Unit>> Units;

    TriggerType GetType() const override { return TriggerType::Units_Destroyed; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};
