#pragma once

#include <filesystem>
#include <string>

class Application;

struct PlayOptions {
    int Width = 1280;
    int Height = 720;
    bool Touch = false;
    bool Screenshots = true;  // otherwise `shot` does nothing
};

// Starts the game and plays a script, one command a line; docs/interface.md lists them. Throws at the first command
// that fails or logs an error, naming its line.
void RunPlayScript(Application& application, const std::filesystem::path& file, const PlayOptions& options);
