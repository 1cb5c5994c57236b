#pragma once

#include <optional>

#include "Common/Fleets/FleetState.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Triggers/TriggerBase.h"

class CargoClass;
class DialogMessage;
class DialogOption;
class DialogStage;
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

// The player

class Trigger_Player_HasMissileLock : public TriggerBase {
    COMPONENT(Trigger_Player_HasMissileLock, TriggerBase)

public:
    TriggerType GetType() const override { return TriggerType::Player_HasMissileLock; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

// The scenes' older name for the nearness test.
class Trigger_LegacyPlayerWithinDistOfUnit : public Trigger_Player_NearUnit {
    COMPONENT(Trigger_LegacyPlayerWithinDistOfUnit, Trigger_Player_NearUnit)
};

// Within Distance of a place in the player's own sector.
class Trigger_Player_NearSectorTarget : public TriggerBase {
    COMPONENT(Trigger_Player_NearSectorTarget, TriggerBase)

public:
    float Distance = 200;
    std::optional<SectorTarget> Target;

    TriggerType GetType() const override { return TriggerType::Player_NearSectorTarget; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

// Holds once the player has flown Time seconds more, counted from its first test.
class Trigger_Player_TimePilotting : public TriggerBase {
    COMPONENT(Trigger_Player_TimePilotting, TriggerBase)

public:
    float Time = 4;

    TriggerType GetType() const override { return TriggerType::Player_TimePilotting; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;

private:
    bool hasSetTime = false;
    float targetTime = 0;
};

class Trigger_Player_HasOpenedMessage : public TriggerBase {
    COMPONENT(Trigger_Player_HasOpenedMessage, TriggerBase)

public:
    int MessageId = -1;

    TriggerType GetType() const override { return TriggerType::Player_HasOpenedMessage; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

// Fleets

// No pilot of the fleet flies in another sector; pilots without a ship do not count.
class Trigger_Fleet_InSector : public TriggerBase {
    COMPONENT(Trigger_Fleet_InSector, TriggerBase)

public:
    Ref<::Fleet> Fleet;
    Ref<::Sector> Sector;

    TriggerType GetType() const override { return TriggerType::Fleet_InSector; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

class Trigger_Fleet_InState : public TriggerBase {
    COMPONENT(Trigger_Fleet_InState, TriggerBase)

public:
    Ref<::Fleet> Fleet;
    FleetState State = FleetState::Idle;

    TriggerType GetType() const override { return TriggerType::Fleet_InState; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

class Trigger_Fleet_HostileTargets : public TriggerBase {
    COMPONENT(Trigger_Fleet_HostileTargets, TriggerBase)

public:
    Ref<::Fleet> Fleet;

    TriggerType GetType() const override { return TriggerType::Fleet_HostileTargets; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

// Units

// Holds once for each rise of the unit's damage total after the condition was switched on.
class Trigger_Unit_ReceivedDamage : public TriggerBase {
    COMPONENT(Trigger_Unit_ReceivedDamage, TriggerBase)

public:
    Ref<::Unit> Unit;

    TriggerType GetType() const override { return TriggerType::Unit_ReceivedDamage; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
    void OnEnabled() override;

private:
    float tDamage = 0;
};

class Trigger_Unit_TotalDamageReceivedd : public TriggerBase {
    COMPONENT(Trigger_Unit_TotalDamageReceivedd, TriggerBase)

public:
    float Damage = 0;
    ComparisonOp Operator = ComparisonOp::Greater;
    Ref<::Unit> Unit;

    TriggerType GetType() const override { return TriggerType::Unit_TotalDamageReceived; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

// Two units of one sector closer than Distance.
class Trigger_Unit_NearSectorTarget : public TriggerBase {
    COMPONENT(Trigger_Unit_NearSectorTarget, TriggerBase)

public:
    float Distance = 200;
    Ref<::Unit> Unit1;
    Ref<::Unit> Unit2;

    TriggerType GetType() const override { return TriggerType::Unit_NearSectorTarget; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;

protected:
    bool evaluate(EngineKVO& engine) override;
};

// The scenario and its dialogs

// The moment suits a conversation: nothing cinematic, the player flying, the screens settled.
class Trigger_Scenario_AllowDialog : public TriggerBase {
    COMPONENT(Trigger_Scenario_AllowDialog, TriggerBase)

public:
    TriggerType GetType() const override { return TriggerType::Scenario_AllowDialog; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

// The HUD's speech box has been quiet for TimeSinceShown seconds since its last line.
class Trigger_Scenario_TimeSinceDialogShown : public TriggerBase {
    COMPONENT(Trigger_Scenario_TimeSinceDialogShown, TriggerBase)

public:
    bool IncludePendingRequests = true;
    float TimeSinceShown = 0.5f;

    TriggerType GetType() const override { return TriggerType::Scenario_TimeSinceDialogShown; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

// Holds once for each new confirmation after the condition was switched on.
class Trigger_Dialog_MessageConfirmed : public TriggerBase {
    COMPONENT(Trigger_Dialog_MessageConfirmed, TriggerBase)

public:
    Ref<DialogMessage> Message;

    TriggerType GetType() const override { return TriggerType::Dialog_MessageConfirmed; }

protected:
    bool evaluate(EngineKVO& engine) override;
    void OnEnabled() override;

private:
    int numTimesConfirmed = 0;
};

class Trigger_Dialog_NumTimesStageShown : public TriggerBase {
    COMPONENT(Trigger_Dialog_NumTimesStageShown, TriggerBase)

public:
    int Count = 0;
    Ref<::DialogStage> DialogStage;

    TriggerType GetType() const override { return TriggerType::Dialog_NumTimesStageShown; }

protected:
    bool evaluate(EngineKVO& engine) override;
};

// Holds once for each new choice of the option after the condition was switched on.
class Trigger_Dialog_OptionConfirmed : public TriggerBase {
    COMPONENT(Trigger_Dialog_OptionConfirmed, TriggerBase)

public:
    Ref<DialogOption> Option;

    TriggerType GetType() const override { return TriggerType::Dialog_OptionConfirmed; }

protected:
    bool evaluate(EngineKVO& engine) override;
    void OnEnabled() override;

private:
    int lastTimesEntered = 0;
};

// Holds once the stage has finished showing, and then has its group evaluate at once.
class Trigger_Dialog_StageFinished : public TriggerBase {
    COMPONENT(Trigger_Dialog_StageFinished, TriggerBase)

public:
    Ref<::DialogStage> DialogStage;

    TriggerType GetType() const override { return TriggerType::Dialog_StageFinished; }

protected:
    bool evaluate(EngineKVO& engine) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool hasFinished = false;
};
