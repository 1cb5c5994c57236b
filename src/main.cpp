#include "Platform/Application.h"
#include "Platform/Scene/Scenes.h"

int main() {
    try {
        Application application;
        application.OpenWindow({.Title = "Veltrane"});
        Scenes::Load("Bootstrap");
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        Log::Error("Veltrane cannot run: {0}", error);
        return 1;
    }
}
