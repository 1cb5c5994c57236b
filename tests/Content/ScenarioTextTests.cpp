// What the tutorials, stories and battles tell the player to do names the controls of the input in use: a player
// at a keyboard is never told to tap or drag a slider, and a player on a touch screen is never told to press a key
// or click.

#include <regex>

#include "Engine/Missions/MissionObjective.h"
#include "Engine/Text/InputWording.h"
#include "Engine/Triggers/EngineActions.h"
#include "Platform/Content/Content.h"
#include "Platform/Input/Input.h"
#include "Support/GameTest.h"
#include "UI/Help.h"
#include "UI/Startup/LoadingScreenUI.h"

namespace {

struct SceneText {
    std::string where;
    std::string text;
    bool isTitle = false;  // shown as it stands, in notices and lists
};

std::vector<SceneText> TextsOf(const std::string& folder) {
    std::vector<SceneText> texts;
    for (const std::string& path : Content::List(folder)) {
        const Ref<SceneObject> scene = Content::LoadTemplate(path);
        for (const auto& speech : scene->GetComponentsInChildren<Action_Hud_ShowSpeech>(Inactive::Include))
            texts.push_back({path + " " + speech->GetObject().GetName(), speech->Message});
        for (const auto& message : scene->GetComponentsInChildren<Action_Player_NewMessageSimple>(Inactive::Include))
            texts.push_back({path + " " + message->GetObject().GetName(), message->Message});
        for (const auto& objective : scene->GetComponentsInChildren<MissionObjective>(Inactive::Include)) {
            texts.push_back({path + " " + objective->GetObject().GetName(), objective->Description});
            texts.push_back({path + " " + objective->GetObject().GetName(), objective->Title, true});
        }
    }
    return texts;
}

// Words that only make sense with one of the inputs.
const std::regex TouchWords(R"(\b(tap|taps|tapping|drag|slider|turn buttons|pinch|swipe)\b)", std::regex::icase);
const std::regex KeyWords(R"(\b(click|clicking|right-click|key|keys|mouse)\b)", std::regex::icase);
const std::regex KeyLetters(R"(\b([Pp]ress|[Ww]ith) [A-Z]\b|\b[A-Z] (and|or) [A-Z]\b)");  // case matters: "a" and "A"

bool Names(const std::string& text, const std::regex& words) { return std::regex_search(text, words); }

}  // namespace

class ScenarioTexts : public GameTest {};

TEST_F(ScenarioTexts, EachInputReadsOnlyItsOwnControls) {
    int texts = 0, spokenToBoth = 0;
    for (const char* folder : {"Scenes/Tutorials", "Scenes/Story", "Scenes/Battles"}) {
        for (const SceneText& scene : TextsOf(folder)) {
            if (scene.text.empty()) continue;
            ++texts;
            const std::string keys = InputWording::ForInput(scene.text, false);
            const std::string touch = InputWording::ForInput(scene.text, true);
            for (const std::string* reading : {&keys, &touch})
                for (const char* mark : {"{{", "||", "}}"})
                    EXPECT_EQ(reading->find(mark), std::string::npos) << scene.where << ": " << *reading;
            if (scene.isTitle) {
                EXPECT_EQ(keys, scene.text) << scene.where << ": a title is shown as it stands";
                EXPECT_FALSE(Names(keys, TouchWords) || Names(keys, KeyWords) || Names(keys, KeyLetters))
                    << scene.where << ": " << keys;
                continue;
            }
            EXPECT_FALSE(Names(keys, TouchWords)) << scene.where << " at a keyboard: " << keys;
            EXPECT_FALSE(Names(touch, KeyWords) || Names(touch, KeyLetters)) << scene.where << " by touch: " << touch;
            if (keys != touch) ++spokenToBoth;
        }
    }
    EXPECT_GT(texts, 100);
    EXPECT_GT(spokenToBoth, 25);  // every lesson's instructions, not only the first lesson's
}

// The help pages and the loading screen's tips speak to each input in its own words too, and the help a screen shows
// is read for the input in use.
TEST_F(ScenarioTexts, HelpPagesAndLoadingTipsReadOnlyTheirOwnControls) {
    std::vector<SceneText> texts;
    for (const std::string& path : Content::List("UI/Help"))
        for (const auto& help : Content::LoadTemplate(path)->GetComponentsInChildren<HelpResource>(Inactive::Include))
            texts.push_back({path, help->Description});
    const Ref<SceneObject> loading = Content::LoadTemplate("Scenes/LoadingScene");
    for (const auto& tips : loading->GetComponentsInChildren<LoadingHintUI>(Inactive::Include))
        for (const std::string& tip : tips->Hints) texts.push_back({"Scenes/LoadingScene", tip});
    ASSERT_GT(texts.size(), 10u);
    int spokenToBoth = 0;
    for (const SceneText& text : texts) {
        const std::string keys = InputWording::ForInput(text.text, false);
        const std::string touch = InputWording::ForInput(text.text, true);
        EXPECT_FALSE(Names(keys, TouchWords)) << text.where << " at a keyboard: " << keys;
        EXPECT_FALSE(Names(touch, KeyWords) || Names(touch, KeyLetters)) << text.where << " by touch: " << touch;
        if (keys != touch) ++spokenToBoth;
    }
    EXPECT_GE(spokenToBoth, 3);

    const Ref<SceneObject> page = SceneObject::Create("Help page");
    const Ref<HelpResourceItem> item = page->AddComponent<HelpResourceItem>();
    item->HelpResource = SceneObject::Create("Help")->AddComponent<HelpResource>();
    item->HelpResource->Description = "{{Click||Tap}} a row to trade.";
    for (const bool touch : {false, true}) {
        Input::SetMobileDevice(touch);
        EXPECT_EQ(ComposeHelp(item, {}), touch ? "Tap a row to trade." : "Click a row to trade.");
    }
    Input::SetMobileDevice(false);
}
