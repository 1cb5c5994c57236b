/*
 * Runs one play script in the application from the command line. Words that don't parse end the
 * run with the usage text and exit code 2. The data folder is set before the application is built,
 * and a standard exception from that stage on is printed and gives exit code 1.
 */
#include <cstdio>
#include <iostream>
#include <optional>

#include "Platform/Application.h"
#include "Platform/Storage/Files.h"
#include "drive/PlayScript.h"
#include "Platform/Storage/FileBrowser.h"
#include "drive/TemporaryFolder.h"

namespace {

struct Arguments {
    PlayOptions Options;
    std::string DataFolder;
    std::string Script;
};

std::optional<Arguments> ParseArguments(int count, char** words) {
    Arguments arguments;
    PlayOptions& options = arguments.Options;
    for (int i = 1; i < count; ++i) {
        const std::string word = words[i];
        // A --data or --size in last place has no value, so it falls through to the refusal, as a
        // second script does.
        const bool hasValue = i + 1 < count;
        if (word == "--touch") {
            options.Touch = true;
        } else if (word == "--window") {
            options.Window = true;
        } else if (word == "--data" && hasValue) {
            arguments.DataFolder = words[++i];
        } else if (word == "--size" && hasValue) {
            // Five characters a number cannot overflow an int. 0x720 passes here and is refused
            // after the loop.
            if (std::sscanf(words[++i], "%5dx%5d", &options.Width, &options.Height) != 2) return std::nullopt;
        } else if (!word.starts_with("--") && arguments.Script.empty()) {
            arguments.Script = word;
        } else {
            return std::nullopt;
        }
    }
    if (arguments.Script.empty() || options.Width <= 0 || options.Height <= 0) return std::nullopt;
    return arguments;
}

}  // namespace

int main(int count, char** words) {
    const std::optional<Arguments> arguments = ParseArguments(count, words);
    if (!arguments) {
        std::cerr << "usage: veltrane-drive [--size WxH] [--touch] [--window] [--data DIR] SCRIPT\n";
        return 2;
    }
    try {
        // Declared before the application, so destroyed after it: the folder outlasts its user. It
        // is made even when --data is given.
        const TemporaryFolder freshData;
        Files::SetDataFolder(arguments->DataFolder.empty() ? freshData.GetPath().string() : arguments->DataFolder);
        FileBrowser::KeepWithin(Files::GetDataFolder());  // a random run never wanders into the player's own files
        Application application;
        RunPlayScript(application, arguments->Script, arguments->Options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
