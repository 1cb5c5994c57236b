#pragma once

#include "Platform/Scene/Component.h"

class Button;
class Label;
class ScreenBase;
class WidgetRect;
enum class UIScreenType;

// Shows the local player's unread messages beside the inbox button: "(3)", or nothing when all are read.
class PlayerNewMessagesCountLabelController : public Component {
    COMPONENT(PlayerNewMessagesCountLabelController, Component)

public:
    Ref<::Label> Label;
    bool IncludeParenthesis = true;

    void RefreshLabel();

protected:
    void OnCreated() override;
    void OnUpdate() override { RefreshLabel(); }
    void OnDisabled() override;

private:
    int lastUnreadMessageCount = -1;
};

// Returns the scroll view on its object to its start whenever it is shown.
class ResetScrollPositionOnEnable : public Component {
    COMPONENT(ResetScrollPositionOnEnable, Component)

protected:
    void OnEnabled() override;
};

// Makes the screen on its object the navigator's root as soon as both exist, then goes.
class NavigateToRootScreenOnStart : public Component {
    COMPONENT(NavigateToRootScreenOnStart, Component)

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<ScreenBase> screen;
};

// Opens a kind of screen about an object of the scene.
class NavigateToScreenTypeButton : public Component {
    COMPONENT(NavigateToScreenTypeButton, Component)

public:
    Ref<SceneObject> ScreenContext;
    UIScreenType ScreenType{};

protected:
    void OnCreated() override;

private:
    Ref<Button> hudButton;
};

// Loads a scene in place of all others.
class SceneTargetButton : public Component {
    COMPONENT(SceneTargetButton, Component)

public:
    std::string TargetScene;

protected:
    void OnCreated() override;
};

// Sets one edge of a rectangle inside its parent, leaving the others alone.
namespace RectTransformExtensiosn {

void SetLeft(WidgetRect& rect, float left);
void SetRight(WidgetRect& rect, float right);
void SetTop(WidgetRect& rect, float top);
void SetBottom(WidgetRect& rect, float bottom);

}  // namespace RectTransformExtensiosn
