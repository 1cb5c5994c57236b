#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Platform/Scene/Component.h"

class ContentError;
class Label;

// What a player is told of a failure to start: of a fault in the game's own files, which file it is and at which line
// (the log keeps the rest); of anything else, the failure itself.
std::string DescribeStartFailure(const std::exception& error);

// Stands in for the game when the files that every screen needs cannot be read: it names the file and offers the way
// out, on nothing but the interface's own theme.
class StartFailureScreen : public Component {
    COMPONENT(StartFailureScreen, Component)

public:
    Ref<Label> Message;

    void Quit();

    // Loads the first scene, or this screen in its place when a fault in the game's files keeps it from loading.
    // Throws the fault when this screen cannot be loaded either.
    static Ref<SceneObject> LoadFirstScene(std::string_view name);
    // Logs the fault and shows this screen in place of every scene; none when it cannot be loaded either.
    static Ref<SceneObject> Explain(const ContentError& fault);
};
