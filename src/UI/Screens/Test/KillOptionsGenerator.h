/*
 * Declares the generator that fills TargetTransform with kill buttons, and three components that
 * each tie an existing Button to a single kill action.
 */
#pragma once

#include "Platform/Scene/Component.h"
#include "Testing/KillTargetType.h"

class Button;

// A button for each kind of kill target.
class KillOptionsGenerator : public Component {
    COMPONENT(KillOptionsGenerator, Component)

public:
    Ref<Button> ButtonPrefab;
    Ref<SceneObject> TargetTransform;

    // Adds a fresh set of buttons at each call without removing earlier ones; OnCreated already
    // calls it once.
    void Generate();
    static void OnButtonClick(KillTargetType killType);
    static int ExecuteKillType(KillTargetType killType);  // how many died

protected:
    void OnCreated() override { Generate(); }
};

class ButtonKillPlayerRootUnit : public Component {
    COMPONENT(ButtonKillPlayerRootUnit, Component)

public:
    static void OnClick();

protected:
    void OnCreated() override;

private:
    // Empty until OnCreated fetches it.
    Ref<Button> button;
};

class ButtonKillPlayerUnit : public Component {
    COMPONENT(ButtonKillPlayerUnit, Component)

public:
    static void OnClick();

protected:
    void OnCreated() override;

private:
    Ref<Button> button;
};

class ButtonKillSectorHostilesAsPlayer : public Component {
    COMPONENT(ButtonKillSectorHostilesAsPlayer, Component)

public:
    static void OnClick();

protected:
    void OnCreated() override;

private:
    Ref<Button> button;
};
