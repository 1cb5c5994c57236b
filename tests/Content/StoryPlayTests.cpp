// The play scripts of the stories that open only once the one before has been won: each plays in the real game from
// the main menu, as a player who has won the earlier stories.

#include "Platform/Content/Content.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Strings.h"
#include "Support/SceneTest.h"
#include "drive/PlayScript.h"

namespace {

// The unique ids of the stories that come before each.
const std::map<std::string, std::vector<int>, std::less<>> WonBefore{
    {"halvard-relief", {5201, 5202}},
};

Files::Path ScriptFolder() { return std::filesystem::canonical(Content::Folder()).parent_path() / "tests/stories"; }

class StoryPlayTest : public SceneTest, public testing::WithParamInterface<Files::Path> {};

TEST_P(StoryPlayTest, Script) {
    const auto won = WonBefore.find(GetParam().stem().string());
    ASSERT_NE(won, WonBefore.end()) << "no list of the stories won before " << GetParam();
    for (const int id : won->second) Preferences::SetInt(Format("scenario_{0}", id), 0);
    Preferences::Save();
    RunPlayScript(application, GetParam(), {.Screenshots = false});
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryPlayTest, testing::ValuesIn(Files::List(ScriptFolder(), "play")),
                         [](const testing::TestParamInfo<Files::Path>& script) {
                             return Strings::Replace(script.param.stem().string(), "-", "_");
                         });

}  // namespace
