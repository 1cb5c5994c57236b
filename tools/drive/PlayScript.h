#pragma once

#include <filesystem>
#include <string>

class Application;

struct PlayOptions {
    int Width = 1280;
    int Height = 720;
    bool Touch = false;
    bool Screenshots = true;  // otherwise `shot` does nothing
    bool Window = false;      // a real window, which after the script goes on by the wall clock until it is closed
};

// Starts the game and plays a script, one command a line; docs/interface.md lists them. Throws at the first command
// that fails or logs an error, naming its line.
void RunPlayScript(Application& application, const std::filesystem::path& file, const PlayOptions& options);
