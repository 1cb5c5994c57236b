#include "Platform/Text/Strings.h"
#include "Support/SceneTest.h"
#include "drive/PlayScript.h"

// Every script in tests/play is a test.

namespace {

class PlayTest : public SceneTest, public testing::WithParamInterface<Files::Path> {};

// A script that follows what one seeded world happens to offer (a given job, its route, where its stations lie on the
// map) says so in a line of its own. The world a seed makes differs between the optimised build and the sanitizer
// build, so such a script runs in the optimised build only.
bool FollowsOneWorld(const Files::Path& script) {
    return Files::Read(script).find("\n# This script follows one seeded world.\n") != std::string::npos;
}

#ifdef VELTRANE_RELEASE
constexpr bool IsOptimisedBuild = true;
#else
constexpr bool IsOptimisedBuild = false;
#endif

TEST_P(PlayTest, Script) {
    if (!IsOptimisedBuild && FollowsOneWorld(GetParam())) GTEST_SKIP() << "follows the world of the optimised build";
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
