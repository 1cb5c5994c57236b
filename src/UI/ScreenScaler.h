#pragma once

#include "Platform/Scene/Component.h"

class ScreenNavigator;

// Gives the canvases of the interface the reference height that the player's interface scale asks for.
class ScreenScaler : public Component {
    COMPONENT(ScreenScaler, Component)

public:
    Ref<ScreenNavigator> GetScreenNavigator() const { return screenNavigator; }
    void SetScreenNavigator(Ref<ScreenNavigator> value);

    void ScaleScreens();
    void ScaleScreens(float height);
    static void ScaleScreen(SceneObject& root);
    static void ScaleScreen(SceneObject& root, float height);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void FollowNavigator();

    Ref<ScreenNavigator> screenNavigator;
};
