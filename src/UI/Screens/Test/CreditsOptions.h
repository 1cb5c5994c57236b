#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Button;
class Faction;
class Toggle;

// What a credits button of god mode does with its amount.
enum class TestCreditsOperation { Add = 0, Remove = 1, Set = 2 };
ENUM_NAMES(TestCreditsOperation, Add, Remove, Set)

enum class FactionTarget { PlayerFaction = 0, CurrentTargetFaction = 1, SpecificFaction = 2 };
ENUM_NAMES(FactionTarget, PlayerFaction, CurrentTargetFaction, SpecificFaction)

// Buttons that add, remove or set the credits of the player's faction or of the HUD target's.
class CreditsOptions : public Component {
    COMPONENT(CreditsOptions, Component)

public:
    std::vector<int> CreditValues;
    Ref<SceneObject> ButtonsTransform;
    Ref<Button> ButtonPrefab;
    Ref<Toggle> FactionTargetPlayerToggle;  // shown, never read
    Ref<Toggle> FactionTargetCurrentTargetToggle;

    FactionTarget GetFactionTarget() const;
    Ref<Faction> GetFaction() const;  // throws "No current target faction" for a target without one
    static void ApplyToFaction(TestCreditsOperation operation, int creditsValue, Faction& faction);
    static std::string GetCaption(TestCreditsOperation operation, int amount);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void CreateButtons();
    void CreateButton(TestCreditsOperation operation, int amount);
    void ButtonClick(TestCreditsOperation operation, int amount);

    std::vector<Ref<Button>> buttons;
};

// Adds a fixed amount (a negative one removes) to the player's faction.
class ButtonChangeCredits : public Component {
    COMPONENT(ButtonChangeCredits, Component)

public:
    int Change = 1000000;

protected:
    void OnCreated() override;

private:
    void Click();
    Ref<Button> button;
};

// Sets the player's credits.
class ButtonSetCredits : public Component {
    COMPONENT(ButtonSetCredits, Component)

public:
    int Credits = 1000000;

protected:
    void OnCreated() override;

private:
    void Click();
    Ref<Button> button;
};

class ButtonForceWinScenario : public Component {
    COMPONENT(ButtonForceWinScenario, Component)

protected:
    void OnCreated() override;

private:
    Ref<Button> button;
};
