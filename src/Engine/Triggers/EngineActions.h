#pragma once

#include "Common/Scenarios/HudComponent.h"
#include "Engine/Triggers/EngineAction.h"

class DialogBase;
class DialogStage;
class Mission;
class Person;
class MissionObjective;
class MissionStage;
class TriggerGroup;
class Unit;

// The changes that scenarios script, one small class each. Each reports its stored code.

class Action_Player_ChangeCredits : public EngineAction {
    COMPONENT(Action_Player_ChangeCredits, EngineAction)

public:
    int Quantity = 1000;  // negative takes credits

    ActionType GetType() const override { return ActionType::Player_ChangeCredits; }
    void Execute() override;
};

// A message in the player's inbox. "#player#" in To becomes the player's name when it is shown.
class Action_Player_NewMessageSimple : public EngineAction {
    COMPONENT(Action_Player_NewMessageSimple, EngineAction)

public:
    bool Notifications = true;
    std::string From;
    std::string Message;
    std::string Subject;
    std::string To = "#player#";

    ActionType GetType() const override { return ActionType::Player_NewMessageSimple; }
    void Execute() override;
};

// Starts a mission, and guides the player by it when nothing else does.
class Action_Mission_Activate : public EngineAction {
    COMPONENT(Action_Mission_Activate, EngineAction)

public:
    Ref<Mission> mission;

    ActionType GetType() const override { return ActionType::Mission_Activate; }
    void Execute() override;
};

class Action_Mission_CompleteObjective : public EngineAction {
    COMPONENT(Action_Mission_CompleteObjective, EngineAction)

public:
    Ref<MissionObjective> Objective;
    bool Success = true;

    ActionType GetType() const override { return ActionType::Mission_CompleteObjective; }
    void Execute() override;
};

class Action_Mission_ActivateObjective : public EngineAction {
    COMPONENT(Action_Mission_ActivateObjective, EngineAction)

public:
    Ref<MissionObjective> Objective;  // kept for older scenarios
    std::vector<Ref<MissionObjective>> Objectives;

    ActionType GetType() const override { return ActionType::Mission_ActivateObjective; }
    void Execute() override;

protected:
    void validate() override;
};

class Action_Mission_ChangeStage : public EngineAction {
    COMPONENT(Action_Mission_ChangeStage, EngineAction)

public:
    Ref<Mission> mission;
    Ref<MissionStage> Stage;

    ActionType GetType() const override { return ActionType::Mission_ChangeStage; }
    void Execute() override;
};

// Switches any object on or off. Saved games cannot keep it, so scenarios that may be saved avoid it.
class Action_Misc_ActivateGameObject : public EngineAction {
    COMPONENT(Action_Misc_ActivateGameObject, EngineAction)

public:
    bool Active = true;
    Ref<SceneObject> Target;

    ActionType GetType() const override { return ActionType::Misc_ActivateGameObject; }
    void Execute() override;

protected:
    void validate() override;
};

// Switches a trigger group on, so that it starts evaluating. Active is stored but not read.
class Action_TriggerGroup_Activate : public EngineAction {
    COMPONENT(Action_TriggerGroup_Activate, EngineAction)

public:
    bool Active = true;
    Ref<TriggerGroup> Target;

    ActionType GetType() const override { return ActionType::TriggerGroup_Activate; }
    void Execute() override;
};

// Drops every line of the HUD's speech box.
class Action_Hud_ClearSpeech : public EngineAction {
    COMPONENT(Action_Hud_ClearSpeech, EngineAction)

public:
    ActionType GetType() const override { return ActionType::Hud_ClearSpeech; }
    void Execute() override;
};

// Puts a scripted line in the HUD's speech box in place of whatever was there. The speaker must sit in a unit in a
// sector; a long line needs MessageExpires off, since lines are timed by the length of the ship's name.
class Action_Hud_ShowSpeech : public EngineAction {
    COMPONENT(Action_Hud_ShowSpeech, EngineAction)

public:
    bool CanSkip = true;
    bool ForceSpeechModelUpdate = true;
    bool IsImportant = true;
    std::string Message;
    bool MessageExpires = true;
    Ref<Person> Source;

    ActionType GetType() const override { return ActionType::Hud_ShowSpeech; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// The flight HUD, for tutorials above all: parts shown, hidden or flashed, controls locked, the target chosen.

class Action_Hud_ActivateComponents : public EngineAction {
    COMPONENT(Action_Hud_ActivateComponents, EngineAction)

public:
    bool ShowComponents = false;

    ActionType GetType() const override { return ActionType::Hud_ActivateComponents; }
    void Execute() override;
};

class Action_Hud_ActivateComponent : public EngineAction {
    COMPONENT(Action_Hud_ActivateComponent, EngineAction)

public:
    HudComponent ComponentType = HudComponent::CommsButton;
    bool ShowComponent = false;

    ActionType GetType() const override { return ActionType::Hud_ActivateComponent; }
    void Execute() override;
};

// Shows the parts and blinks them until the screen is touched or Duration seconds have passed.
class Action_Hud_FlashAndEnableComponent : public EngineAction {
    COMPONENT(Action_Hud_FlashAndEnableComponent, EngineAction)

public:
    std::vector<HudComponent> Components;
    float Duration = 5;  // seconds
    bool RemoveExistingFlashComponents = true;

    ActionType GetType() const override { return ActionType::Hud_FlashAndEnableComponent; }
    void Execute() override;
};

class Action_Hud_AllowSteering : public EngineAction {
    COMPONENT(Action_Hud_AllowSteering, EngineAction)

public:
    bool Allow = false;

    ActionType GetType() const override { return ActionType::Hud_AllowSteering; }
    void Execute() override;
};

class Action_Hud_AllowThrottle : public EngineAction {
    COMPONENT(Action_Hud_AllowThrottle, EngineAction)

public:
    bool Allow = false;

    ActionType GetType() const override { return ActionType::Hud_AllowThrottle; }
    void Execute() override;
};

class Action_Hud_AllowTargetting : public EngineAction {
    COMPONENT(Action_Hud_AllowTargetting, EngineAction)

public:
    bool Allow = false;

    ActionType GetType() const override { return ActionType::Hud_AllowTargetting; }
    void Execute() override;
};

// None clears the target.
class Action_Hud_SetTarget : public EngineAction {
    COMPONENT(Action_Hud_SetTarget, EngineAction)

public:
    Ref<::Unit> Unit;

    ActionType GetType() const override { return ActionType::Hud_SetTarget; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// Authored dialogs: the stage shown now, whether a dialog may be shown, and where it starts.

class Action_Dialog_ChangeStage : public EngineAction {
    COMPONENT(Action_Dialog_ChangeStage, EngineAction)

public:
    Ref<DialogStage> Stage;

    ActionType GetType() const override { return ActionType::Dialog_ChangeStage; }
    void Execute() override;
};

class Action_Dialog_Activate : public EngineAction {
    COMPONENT(Action_Dialog_Activate, EngineAction)

public:
    bool Allowed = true;
    Ref<DialogBase> Dialog;

    ActionType GetType() const override { return ActionType::Dialog_Activate; }
    void Execute() override;
};

class Action_Dialog_SetInitialStage : public EngineAction {
    COMPONENT(Action_Dialog_SetInitialStage, EngineAction)

public:
    Ref<DialogBase> Dialog;
    Ref<DialogStage> EntryStage;

    ActionType GetType() const override { return ActionType::Dialog_SetInitialStage; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};
