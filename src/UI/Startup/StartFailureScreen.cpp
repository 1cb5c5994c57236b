/*
 * Turns a content fault at start-up into a message for the player. LoadFirstScene tries the wanted
 * scene, and on such a fault Explain logs it and loads the failure scene instead. Exceptions of
 * other types pass through to the caller.
 */
#include "UI/Startup/StartFailureScreen.h"

#include "Platform/Application.h"
#include "Platform/Content/DataNode.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(StartFailureScreen) { schema.Fields(REQUIRED(Message)).Actions(ACTION(Quit)); }

std::string DescribeStartFailure(const std::exception& error) {
    const auto* fault = dynamic_cast<const ContentError*>(&error);
    if (!fault || fault->GetFile().empty()) return error.what();
    // A line of 0 or less counts as unknown, and the text then names the file alone.
    if (fault->GetLine() > 0)
        return Format("The game's file \"content/{0}\" is damaged at line {1}.", fault->GetFile(), fault->GetLine());
    return Format("The game's file \"content/{0}\" is missing or damaged.", fault->GetFile());
}

void StartFailureScreen::Quit() { Application::Quit(); }

Ref<SceneObject> StartFailureScreen::LoadFirstScene(std::string_view name) {
    try {
        return Scenes::Load(name);
    } catch (const ContentError& error) {
        if (const Ref<SceneObject> scene = Explain(error)) return scene;
        // Passes on the first fault; the one met while loading the failure scene was caught and
        // logged in Explain.
        throw;
    }
}

Ref<SceneObject> StartFailureScreen::Explain(const ContentError& fault) {
    Log::Error("Veltrane cannot start: {0}", fault);
    Ref<SceneObject> scene;
    try {
        scene = Scenes::Load("StartFailure");
    } catch (const ContentError& alsoBroken) {
        Log::Error("Nor can it say why: {0}", alsoBroken);
        return {};
    }
    scene->GetComponentInChildren<StartFailureScreen>()->Message->SetText(
        DescribeStartFailure(fault) + " Installing the game again restores its files.");
    return scene;
}
