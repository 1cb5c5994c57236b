/*
 * Tests small interface controls one by one, from stat tables and sorting to held buttons, faders
 * and selections. Each test spawns its control from a short scene description, acts on it by taps,
 * posted pointer input or direct calls, and compares what it then shows or reports. Two small
 * subclasses give output that a test can predict. Where timing matters, the test steps the frames
 * or seconds itself.
 */
#include "Platform/Input/Input.h"
#include "Platform/Scene/Component.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Support/SceneTest.h"
#include "UI/Controls/Lists/ColumnHeaderUI.h"
#include "UI/Controls/Lists/ListSorter.h"
#include "UI/Controls/Lists/SimpleListSelection.h"
#include "UI/Controls/RepeatableButton.h"
#include "UI/Controls/SimpleFader.h"
#include "UI/Controls/StatGeneratorUI.h"
#include "drive/Driver.h"

class CountingStats : public StatGeneratorUI<int> {
    COMPONENT(CountingStats, StatGeneratorUI)

protected:
    void refresh() override {
        // The last argument is the number of decimals: 0 for rows 0 and 1, then 2 for rows 2 and
        // 3. Values ending in .5 show that ties round to the even number: 1233.5 and 1234.5 both
        // read 1,234.
        for (int row = 0; row < Item; ++row)
            AddStat(Format("Stat {0}", row), 1233.5f + static_cast<float>(row), row / 2 * 2);
    }
};
DESCRIBE(CountingStats) {}

// Sorts nothing, but writes down the mode and direction in force at each Apply, so a missing,
// doubled or mistimed call shows in the text.
class RecordingSorter : public ListSorter {
    COMPONENT(RecordingSorter, ListSorter)

public:
    std::string Applied;

    void SetSortMode(int sortType) override { mode = sortType; }
    std::vector<std::string> GetSortOptionNames() const override { return {"Name", "Price"}; }
    void Apply() override { Applied += Format("{0} {1};", mode, SortOrder); }

private:
    int mode = 0;
};
DESCRIBE(RecordingSorter) {}

namespace {

using ControlTest = SceneTest;

TEST_F(ControlTest, AStatTableReusesItsLabelsAndStopsAtTwentyRows) {
    CountingStats& table = *Spawn("{from: UI/Theme/StatTable, CountingStats: {replaces: StatGeneratorBase}}")
                                ->GetComponent<CountingStats>();
    const auto valuesFor = [&](int rows) {
        table.Item = rows;
        table.Refresh();
        std::vector<std::string> texts;
        for (const Ref<Label>& label : table.ValuesContainer->GetComponentsInChildren<Label>())
            texts.push_back(label->GetText());
        return texts;
    };
    EXPECT_EQ(valuesFor(25).size(), 20u);
    EXPECT_THAT(valuesFor(3), testing::ElementsAre("1,234", "1,234", "1,235.50"));
    // The 17 labels that three rows leave over stay as children for a later refresh, though the
    // label search passes over them.
    EXPECT_EQ(table.ValuesContainer->GetChildCount(), 20);

    // Last added first, in both columns; and a table with no rows shows no label at all.
    table.ReverseOrder = true;
    EXPECT_THAT(valuesFor(3), testing::ElementsAre("1,235.50", "1,234", "1,234"));
    std::vector<std::string> headers;
    for (const Ref<Label>& label : table.HeadersContainer->GetComponentsInChildren<Label>())
        headers.push_back(label->GetText());
    EXPECT_THAT(headers, testing::ElementsAre("Stat 2", "Stat 1", "Stat 0"));
    EXPECT_TRUE(valuesFor(0).empty());
    EXPECT_TRUE(table.HeadersContainer->GetComponentsInChildren<Label>().empty());
    EXPECT_EQ(table.ValuesContainer->GetChildCount(), 20);
}

TEST_F(ControlTest, ANewSortModeIsAppliedOnceAndAscending) {
    const Ref<SceneObject> root = Spawn(R"(
from: UI/Theme/Canvas
RecordingSorter: {}
children:
  Sorting: {from: UI/Theme/SortControl, Anchor: Top, Sorter: "@."})");
    Driver driver(application);
    // Four taps make three calls, as the tap on Name applies nothing. Price brings the order back
    // to ascending within its one call; applying mode and direction separately would add an entry.
    for (const char* name : {"Direction", "Name", "Price", "Direction"}) driver.Tap(name);
    EXPECT_EQ(root->GetComponent<RecordingSorter>()->Applied, "0 Descending;1 Ascending;1 Descending;");
}

TEST_F(ControlTest, AColumnHeaderFlipsItsDirectionAndAnotherStartsAscending) {
    const Ref<SceneObject> root = Spawn(R"(
from: UI/Theme/Canvas
children:
  Headers:
    from: UI/Theme/TableHeader
    ColumnHeaderGroupUI: {ArrowWidget: "@Arrow"}
    children:
      Name: {from: UI/Theme/ColumnHeader, Text: Name, ColumnHeaderUI: {StartSelected: true}}
      Price: {from: UI/Theme/ColumnHeader, Text: Price, Width: 120}
      Arrow: {from: UI/Theme/SortArrow})");
    const ColumnHeaderGroupUI& group = *root->GetComponentInChildren<ColumnHeaderGroupUI>();
    Driver driver(application);
    driver.Tap("Name");
    // Name is selected from the start, so its first tap already turns the direction round.
    EXPECT_EQ(group.SortDirection, -1);
    driver.Tap("Price");
    EXPECT_EQ(group.SortDirection, 1);
    // One arrow serves the whole group: it becomes a child of the chosen header, so its position
    // is measured within Price.
    EXPECT_EQ(group.ArrowWidget->GetParent()->GetName(), "Price");
    EXPECT_EQ(group.ArrowWidget->GetLocalPosition().x, 80);
}

// A held button reads as held from the frame it is pressed in until it is let go; a click pressed and let go between
// two frames (a quick click at a low frame rate) reads as held for the one frame after it, not as nothing.
TEST_F(ControlTest, AHeldButtonCountsEvenAClickQuickerThanAFrame) {
    const Ref<SceneObject> canvas = Spawn(
        "from: UI/Theme/Canvas\nchildren:\n  Zoom: {WidgetRect: {Anchor: Fill}, Image: {}, RepeatableButton: {}}");
    const RepeatableButton& button = *canvas->FindDescendant("Zoom")->GetComponent<RepeatableButton>();
    // Input is posted without a driver, so that the test alone decides how many frames lie between
    // press and release.
    const auto post = [](PointerPhase phase) { Input::Post(PointerInput{phase, {false, 0, {640, 360}}}); };
    post(PointerPhase::Down);
    StepFrames(1);
    EXPECT_TRUE(button.IsPressed());
    StepFrames(1);
    EXPECT_TRUE(button.IsPressed());
    post(PointerPhase::Up);
    StepFrames(1);
    EXPECT_FALSE(button.IsPressed());

    // Both phases wait for the same frame, at whose end the pointer is already up.
    post(PointerPhase::Down);
    post(PointerPhase::Up);
    StepFrames(1);
    EXPECT_TRUE(button.IsPressed());
    StepFrames(1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ControlTest, OnlyARealTimeFaderRunsWhilePaused) {
    const std::string fader =
        "SimpleFader: {PlayOnAwake: true, DestroyOnComplete: true, WaitDuration: 0.2, FadeDuration: 0.2";
    const Ref<SceneObject> real = Spawn(fader + "}"), scaled = Spawn(fader + ", UseRealTime: false}");
    Time::SetScale(0);
    // In real time 0.2 s of waiting and 0.1 s of fading have passed. The next step reaches 0.5 s,
    // beyond the 0.4 s of both together, so the object is gone and its reference tests false. At
    // scale 0 the other fader is still waiting.
    StepSeconds(0.3f);
    EXPECT_EQ(real->GetComponent<SimpleFader>()->GetState(), SimpleFader::FadeState::Fading);
    StepSeconds(0.2f);
    EXPECT_FALSE(real);
    EXPECT_EQ(scaled->GetComponent<SimpleFader>()->GetState(), SimpleFader::FadeState::Showing);
}

TEST_F(ControlTest, AWidgetFadesInOnlyAfterItsOwnObjectWasHidden) {
    const Ref<SceneObject> parent = Spawn("children: {Mark: {Image: {}, FadeInWidget: {}}}"),
                           mark = parent->GetChild(0);
    const auto alphaAfterBlinking = [&](SceneObject& object) {
        object.SetActive(false);
        object.SetActive(true);
        StepSeconds(0.5f);
        return mark->GetComponent<Image>()->GetAlpha();
    };
    // The parent goes first, while the mark is at full alpha; after its own blink the mark would
    // still be half faded.
    EXPECT_EQ(alphaAfterBlinking(*parent), 1);
    EXPECT_NEAR(alphaAfterBlinking(*mark), 0.5f, 0.02f);
}

TEST_F(ControlTest, ASimpleSelectionReportsEachChangeOnceAndLosesAnItemThatGoes) {
    const Ref<SceneObject> tabs = Spawn(R"(
SimpleListSelection: {}
children:
  First: {Image: {}, Button: {}, SimpleListSelectionItem: {}}
  Second: {Image: {}, Button: {}, SimpleListSelectionItem: {}})");
    SimpleListSelection& selection = *tabs->GetComponent<SimpleListSelection>();
    std::vector<std::string> changes;  // old item, then new
    // The selection has already changed when the event fires, so the new item is read from the
    // sender and the old one is passed along.
    selection.SelectedItemChanged.Subscribe([&](SimpleListSelection& sender, Ref<SimpleListSelectionItem> old) {
        const auto name = [](Ref<SimpleListSelectionItem> item) {
            return item ? item->GetObject().GetName() : std::string("-");
        };
        changes.push_back(name(old) + ">" + name(sender.GetSelectedItem()));
    });
    // The list selects its first item by itself in these frames; subscribing earlier is what
    // catches "->First".
    StepFrames(2);
    const Ref<SimpleListSelectionItem> second = tabs->GetChild(1)->GetComponent<SimpleListSelectionItem>();
    ASSERT_EQ(selection.GetItems().size(), 2u);
    second->GetButton()->Click();
    second->GetButton()->Click();
    // Destroyed at once, with no frame before the check, so the loss must be reported within this
    // call. First does not take its place.
    DestroyImmediate(second->GetObject());
    EXPECT_THAT(changes, testing::ElementsAre("->First", "First>Second", "Second>-"));
    EXPECT_EQ(selection.GetItems().size(), 1u);
}

}  // namespace
