#include <cstdio>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "Platform/Storage/Files.h"
#include "Platform/Text/Log.h"
#include "Platform/Text/Strings.h"
#include "SavedGames/V2/BinarySerialization/Logging.h"
#include "drive/TemporaryFolder.h"

namespace {

// Standard output and standard error led into one file, as a player's log or a terminal joins them, with standard
// output buffered as it is for a file.
class JoinedStreams {
public:
    explicit JoinedStreams(const std::filesystem::path& file) {
        std::fflush(stdout);
        std::fflush(stderr);
        const int joined = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(joined, STDOUT_FILENO);
        dup2(joined, STDERR_FILENO);
        close(joined);
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    }
    ~JoinedStreams() {
        std::fflush(stdout);
        dup2(savedOutput, STDOUT_FILENO);
        dup2(savedError, STDERR_FILENO);
        close(savedOutput);
        close(savedError);
        std::setvbuf(stdout, buffer, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, sizeof buffer);
    }

private:
    static inline char buffer[BUFSIZ];
    const int savedOutput = dup(STDOUT_FILENO);
    const int savedError = dup(STDERR_FILENO);
};

// Loading a save prints the reader's lines on the standard output while the game logs on the standard error, and a
// save being written logs from a thread of its own: each line comes out whole, and in the order it was written.
TEST(LogTest, LinesOfTwoStreamsAndTwoThreadsComeOutWholeAndInOrder) {
    constexpr int Lines = 1500;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.GetPath() / "log.txt";
    {
        const Log::Sink sink = Log::SetSink({});
        const Logging::Output output = Logging::SetOutput({});
        const JoinedStreams joined(file);
        std::thread saving([] {
            for (int i = 0; i < Lines; ++i) Log::Info("Saved {0} units", i);
        });
        for (int i = 0; i < Lines; ++i) {
            Logging::UnknownUnitMessage(i, "loading person id 1");
            Log::Info("Importing {0} units", i);
        }
        saving.join();
        Logging::SetOutput(output);
        Log::SetSink(sink);
    }

    const std::regex read("SaveGameReader: Unknown unit ID: (\\d+) when loading person id 1");
    const std::regex imported("Importing (\\d+) units"), saved("Saved (\\d+) units");
    int reads = 0, imports = 0, saves = 0;
    std::smatch number;
    for (const std::string& line : Strings::Split(Files::Read(file), '\n')) {
        if (line.empty()) continue;
        if (std::regex_match(line, number, read)) {
            EXPECT_EQ(std::stoi(number[1]), reads) << "after " << imports << " imports";
            EXPECT_EQ(reads++, imports) << "a reader's line came out after the game's next line";
        } else if (std::regex_match(line, number, imported)) {
            EXPECT_EQ(std::stoi(number[1]), imports++);
        } else if (std::regex_match(line, number, saved)) {
            EXPECT_EQ(std::stoi(number[1]), saves++);
        } else {
            ADD_FAILURE() << "a line run together with another: \"" << line << '"';
        }
        if (testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(reads, Lines);
    EXPECT_EQ(imports, Lines);
    EXPECT_EQ(saves, Lines);
}

}  // namespace
