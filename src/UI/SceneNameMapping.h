#pragma once

#include "Platform/Scene/Component.h"

class ScreenNavigator;

// Fills the navigator's table of templates. A screen's template is named after its class.
class SceneNameMapping : public Component {
    COMPONENT(SceneNameMapping, Component)

public:
    Ref<ScreenNavigator> screenNavigator;
    std::string Folder;
    std::vector<std::string> ScreenTypes;

    void CreateScreenNameMapping() const;

protected:
    void OnCreated() override;
};

// Creates one hidden screen of every type as it starts, so that none has to be made when it is first opened.
class AllScreensLoader : public Component {
    COMPONENT(AllScreensLoader, Component)

public:
    Ref<ScreenNavigator> screenNavigator;

protected:
    void OnStarted() override;

private:
    Routine Preload(std::string type);
};
