#include "Platform/Text/Strings.h"
#include "Support/SceneTest.h"
#include "drive/PlayScript.h"

// Every script in tests/play is a test.

namespace {

class PlayTest : public SceneTest, public testing::WithParamInterface<Files::Path> {};

TEST_P(PlayTest, Script) {
    RunPlayScript(application, GetParam(), {.Screenshots = false});
}

std::string NameOfScript(const testing::TestParamInfo<Files::Path>& script) {
    return Strings::Replace(script.param.stem().string(), "-", "_");
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayTest,
    testing::ValuesIn(Files::List(std::filesystem::canonical(Content::Folder()).parent_path() / "tests/play", "play")),
    NameOfScript);

}  // namespace
