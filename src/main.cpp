/*
 * Opens the window, loads the first scene and runs the application, turning a standard exception
 * into a logged error and exit code 1.
 */
#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Texture.h"
#include "UI/Startup/StartFailureScreen.h"

int main() {
    try {
        // Built inside the try, so that a failure while starting up is logged too.
        Application application;
        Window& window = application.OpenWindow({.Title = "Veltrane"});
        window.SetIcon(Content::Require<Texture>("Textures/UI/Title/WindowIcon")->GetBitmap());
        StartFailureScreen::LoadFirstScene("Bootstrap");
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        Log::Error("Veltrane cannot run: {0}", error);
        return 1;
    }
}
