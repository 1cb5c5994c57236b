/*
 * Runs play scripts as gtest cases, in three ways. The scripts of a folder must simply pass; short
 * scripts from a table are written to the test's data folder and must pass or fail with a given
 * reason; one more script has its printed output checked. RunPlayScript reports a failing script
 * by throwing, so a call that returns means the script passed.
 */
#include "Platform/Text/Strings.h"
#include "Support/SceneTest.h"
#include "drive/PlayScript.h"

// Every script in tests/play is a test.

namespace {

class PlayTest : public SceneTest, public testing::WithParamInterface<Files::Path> {};

TEST_P(PlayTest, Script) { RunPlayScript(application, GetParam(), {.Screenshots = false}); }

// gtest allows only letters, digits and underscores in these names: "buy-ship.play" becomes
// "buy_ship". Two scripts that differ only in "-" and "_" would clash.
std::string NameOfScript(const testing::TestParamInfo<Files::Path>& script) {
    return Strings::Replace(script.param.stem().string(), "-", "_");
}

// The folder is listed when the tests are registered, so a new script there becomes a test without
// a change here. It is found from the content folder, not from the folder the tests are started
// in.
INSTANTIATE_TEST_SUITE_P(
    Play, PlayTest,
    testing::ValuesIn(Files::List(std::filesystem::canonical(Content::Folder()).parent_path() / "tests/play", "play")),
    NameOfScript);

}  // namespace

// The steps that choose by what a thing is, on the widget gallery's list of two ships: "Hornet | 24,000 Cr" above
// "An Overlord … | 9,800,000 Cr".

namespace {

struct ScriptCase {
    const char* Name;
    const char* Lines;
    const char* Failure;  // a part of the reason, or nothing where the script must pass
};

// gtest finds this by the type of its argument and prints the name for a case; without it, it
// would print the raw bytes of the struct. It has to stay in the same namespace as ScriptCase.
void PrintTo(const ScriptCase& script, std::ostream* stream) { *stream << script.Name; }

class ChoosingStepTest : public SceneTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(ChoosingStepTest, Plays) {
    const Files::Path script = dataFolder.GetPath() / "case.play";
    // The scene step takes the first line, so a case's own lines count from 2. That is why
    // NoRowPasses, whose `compare` is its second line, expects "case.play:3:".
    Files::Write(script, std::string("scene WidgetGallery\n") + GetParam().Lines);
    const std::string failure = GetParam().Failure;
    // Nothing is caught on this path: an exception from the script leaves the test body, and gtest
    // reports it as the failure.
    if (failure.empty()) return RunPlayScript(application, script, {.Screenshots = false});
    try {
        RunPlayScript(application, script, {.Screenshots = false});
        ADD_FAILURE() << "the script passed";
    } catch (const std::exception& error) {
        // Only a part of the message is asked for, so the rest of its wording may change.
        EXPECT_THAT(error.what(), testing::HasSubstr(failure));
    }
}

// "Cr$" fits rows that end in "Cr", while "$price" stands for a remembered text. In the first case
// the Hornet's 24,000 fails the comparison, so the block runs again on the second row and `price`
// ends as 9,800,000. The `each` case ends with the same figure because the second row is visited
// last. Figures are compared as numbers, so "1,250" equals "1250". The two `repeat` cases tap a
// text that does not exist: the first passes because its condition already holds and the tap is
// not reached.
const ScriptCase ScriptCases[] = {
    {"TheFirstRowWhoseBlockPasses",
     "choose \"Cr$\" in \"ShipPage\"\n"
     "    remember price \"([\\d,]+) Cr\"\n"
     "    compare \"$price\" > \"1,000,000\"\n"
     "end\n"
     "compare \"$price\" = \"9,800,000\"\n"
     "remember chosen \"^An (\\w+) whose\" from \"$row\"\n",
     ""},
    {"ARowWithoutTheSecondPattern",
     "choose \"Cr$\" without \"overlord\"\nend\n"
     "remember name \"^(\\w+) \\|\" from \"$row\"\n"
     "choose \"^$name \\|\"\nend\n",
     ""},
    {"NoRowFits", "choose \"Frigate\"\nend\n", "no visible row fits"},
    {"NoRowPasses", "choose \"Cr$\"\n    compare \"$row\" > \"10,000,000\"\nend\n",
     "case.play:3:     compare \"$row\" > \"10,000,000\": Hornet | 24,000 Cr > 10,000,000 does not hold"},
    {"AgainLeadsBackAfterARowThatFails",
     "choose \"Cr$\"\n    compare \"$row\" > \"1,000,000\"\nagain\n    tap \"Raise shields\"\nend\n"
     "expect \"Shields are up\"\n",
     ""},
    {"EachTapsEveryRow",
     "each \"Cr$\" in \"ShipPage\"\n"
     "    remember last \"([\\d,]+) Cr\" from \"$row\"\n"
     "end\n"
     "compare \"$last\" = \"9,800,000\"\n",
     ""},
    {"EachFailsWithItsFirstRow", "each \"Cr$\"\n    compare \"$row\" < \"1,000\"\nend\n",
     "after \"Hornet | 24,000 Cr\""},
    {"AnUnrememberedName", "expect \"$nothing\"\n", "nothing was remembered as \"nothing\""},
    {"RememberWaitsThenFails", "remember hull \"(\\d+) / 3,000\"\n", "no visible text matches the pattern"},
    {"RememberReadsAGroup", "remember hull \"([\\d,]+) / 2,000\"\ncompare \"$hull\" = \"1250\"\n", ""},
    {"AFigureWithSignAndFraction", "compare \"at -3.5 m/s\" < \"0 m/s\"\ncompare \"1,250.5\" >= \"1250.5\"\n", ""},
    {"NoFigure", "compare \"Cr\" < \"1\"\n", "\"Cr\" holds no figure"},
    {"NoComparison", "compare \"2\" ~ \"1\"\n", "\"~\" is not a comparison"},
    {"WaitForAText", "tap \"Launch\"\nwait 5 for \"Launched\"\n", ""},
    {"WaitForATextThatNeverComes", "wait 1 for \"Landed\"\n", "\"Landed\" is not visible after 1 seconds"},
    {"AgainOutsideChoose", "each \"Cr$\"\nagain\nend\n", "\"again\" belongs to \"choose\""},
    {"ABlockWithoutItsEnd", "choose \"Cr$\"\n", "\"choose\" without \"end\""},
    {"RepeatStopsOnceItsTextIsVisible", "repeat 3 until \"Hornet\"\n    tap \"Nowhere\"\nend\n", ""},
    {"RepeatUntilATextThatIsNotThere", "repeat 2 until \"Landed\"\n    tap \"Nowhere\"\nend\n", "\"Nowhere\""},
    {"RepeatUntilWithoutItsText", "repeat 2 until\nend\n", "may end with until \"text\""},
};

// The case names become test names, so each must be unique and without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Steps, ChoosingStepTest, testing::ValuesIn(ScriptCases),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.Name); });

}  // namespace

// `frames` times each frame once: a second of waiting between two calls is sixty frames of a sixtieth of a second.
TEST_F(SceneTest, FramesCountsEachFrameBetweenTwoCallsOnce) {
    const Files::Path script = dataFolder.GetPath() / "frames.play";
    Files::Write(script, "scene WidgetGallery\nframes\nwait 1\nframes\nwait 1\nframes\n");
    // The `frames` step prints its figures to standard output, so capturing must begin before the
    // script runs.
    testing::internal::CaptureStdout();
    RunPlayScript(application, script, {.Screenshots = false});
    const std::vector<std::string> lines = Strings::Lines(testing::internal::GetCapturedStdout());
    std::vector<std::string> sinceAsked;
    for (const std::string& line : lines)
        if (line.starts_with("frames since asked: ")) sinceAsked.push_back(line);
    // Three calls give two such lines, as the first has no earlier call to count from. ASSERT ends
    // the test here if there are fewer, before the index below could run past the end.
    ASSERT_EQ(sinceAsked.size(), 2u);
    EXPECT_THAT(sinceAsked[1], testing::StartsWith("frames since asked: 60 over "));
    EXPECT_THAT(lines.back(), testing::StartsWith("frames: 119 over "));  // the first frame only starts the clock
}
