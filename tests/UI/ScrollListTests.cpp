/*
 * Exercises the generic scrolling list with a minimal list of words, using real taps, drags, holds
 * and keys. Show builds a screen around the list, fills it and logs the selection events into one
 * string, so that a test can compare both which events came and in what order. Selected returns
 * the chosen word numbers and on the way checks that every row's toggle agrees with the list.
 * Together the tests fix when rows are filled, how the selection survives sorting and removal, and
 * how mouse and touch differ.
 */
#include "Platform/Scene/Component.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/BootedTest.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "drive/Driver.h"

using WordItem = std::shared_ptr<std::string>;

class WordList : public ScrollList<WordItem> {
    COMPONENT(WordList, ScrollList)
};
DESCRIBE(WordList) {}

class WordRow : public ScrollListItem<WordItem> {
    COMPONENT(WordRow, ScrollListItem)

public:
    // Counts how often this row was filled, which tells a row that merely exists (0) from one that
    // has come into view.
    int Refreshes = 0;

    void Refresh() override {
        ++Refreshes;
        GetComponentInChildren<Label>()->SetText(*Item);
    }
};
DESCRIBE(WordRow) {}

namespace {

class ScrollListTest : public BootedTest {
protected:
    // The settings text is pasted in as the last entry of the WordList mapping, so it must be
    // empty or a "key: value" pair. Words are appended to those already there, so a second call in
    // one test needs the vector cleared first.
    void Show(int count, const std::string& settings = "") {
        Content::DefineTemplate(
            "Test/WordRow", "{from: UI/Theme/ListRow, WordRow: {}, children: {Word: {from: UI/Theme/Text, Grow: 1}}}");
        const Ref<SceneObject> screen = Spawn(R"(
from: UI/Theme/_Screen
children:
  Frame/Actions/Selection: {from: UI/Theme/SelectionButton, List: "@List"}
  Frame/Body/List:
    from: UI/Theme/List
    ToggleGroup: {}
    WordList: {replaces: ScrollListBase, ItemPrefab: Test/WordRow, )" +
                                              settings + "}");
        list = screen->GetComponentInChildren<WordList>();
        // Three digits make alphabetical order the same as numerical order, which the reversing
        // comparers below rely on.
        for (int i = 0; i < count; ++i) words.push_back(std::make_shared<std::string>(Format("Word {0:000}", i)));
        list->SetItems(words);
        // Subscribed after the items are set, so events raised within that call stay out of the
        // log.
        list->SelectedItemsChanged.Subscribe([this](auto&) { heard += "set "; });
        list->SelectedItemChanged.Subscribe([this](auto&, auto, auto) { heard += "first "; });
        list->ToggleValueOn.Subscribe([this](auto&, auto&) { heard += "on "; });
        driver.Wait(0.3f);
    }

    // The selection, after checking that the rows show it.
    std::vector<int> Selected() const {
        for (const WordItem& word : list->GetActiveItems())
            EXPECT_EQ(list->GetActiveListItem(word)->toggle->IsOn(), list->IsItemSelected(word)) << *word;
        std::vector<int> numbers;
        // Skips the five characters of "Word " and reads the rest as a number, so "Word 007" gives
        // 7. The numbers come in the order in which the list keeps its selection, not in row
        // order.
        for (const WordItem& word : list->GetSelectedItems()) numbers.push_back(std::stoi(word->substr(5)));
        return numbers;
    }
    int RefreshesOf(int index) const { return list->GetActiveListItem(words[index]).As<WordRow>()->Refreshes; }

    Ref<WordList> list;
    WordList::Items words;
    std::string heard;
    Driver driver{application};
};

TEST_F(ScrollListTest, RowsAreFilledOnceAsTheyComeIntoView) {
    Show(200);
    EXPECT_EQ(RefreshesOf(0), 1);
    EXPECT_EQ(RefreshesOf(100), 0);

    // Each drag moves 480 pixels up; twelve of them bring the last of the 200 rows into view.
    for (int fling = 0; fling < 12; ++fling) driver.Drag({600, 600}, {600, 120}, 0.1f);
    driver.Tap("Word 199");
    EXPECT_EQ(Selected(), std::vector{199});
    EXPECT_EQ(RefreshesOf(199), 1);

    list->SetItems({words[5]});
    driver.Expect("Word 005");
    EXPECT_FALSE(driver.IsVisible("Word 001"));
    // Rows that are no longer needed stay in the pool: it still holds 200 after the list has
    // shrunk to one item.
    EXPECT_EQ(list->GetUIItemPool().size(), 200u);
    list->ClearActiveItems();
    driver.Expect("Nothing to show");
}

TEST_F(ScrollListTest, ATapSelectsOneRowWithOrWithoutAGroup) {
    for (const char* settings : {"", "toggleGroup: \"@List\""}) {
        words.clear();
        Show(4, settings);
        heard.clear();
        driver.Tap("Word 002");
        EXPECT_EQ(heard, "set first on ");
        // Tapping the row that is already selected must not deselect it, with or without a toggle
        // group.
        driver.Tap("Word 002");
        EXPECT_EQ(Selected(), std::vector{2});
        list->ClearSelection();
        EXPECT_TRUE(Selected().empty());
        // Takes the whole screen away, so that the next pass finds only its own rows to tap.
        DestroyImmediate(list->GetObject().GetRoot());
    }
}

TEST_F(ScrollListTest, SortingKeepsTheSelectionAndLosingItFallsBackToTheFirstRow) {
    Show(5);
    // The first row is already selected, so the selection becomes 0, 3, 1, in the order of
    // choosing. Sorting must leave that order alone.
    list->AddToSelection({words[3], words[1]});
    list->ItemComparer = [](const WordItem& a, const WordItem& b) { return b->compare(*a); };
    list->SetItems(words);
    EXPECT_EQ(list->GetActiveItems().front(), words[4]);
    EXPECT_EQ(Selected(), (std::vector{0, 3, 1}));

    list->Remove(words[0]);
    EXPECT_EQ(Selected(), (std::vector{3, 1}));
    // None of the selected words remain. The reversed order puts word 4 before word 2, so the
    // fallback to the first row gives 4.
    list->SetItems({words[2], words[4]});
    EXPECT_EQ(Selected(), std::vector{4});
    // One step back from the first row wraps round to the last, which is word 2.
    EXPECT_EQ(list->SwitchItem(words[4], -1), words[2]);
}

// The list re-sorts between a finger's press on a row and its release: the row now shows another item, which the
// release must not select. The next tap on the row acts on what it shows.
TEST_F(ScrollListTest, ARowThatIsHandedAnotherItemUnderTheFingerDoesNotActOnIt) {
    Show(4);
    driver.UseTouch(true);
    const Vector2 row = driver.Locate("Word 001");
    const auto finger = [&](PointerPhase phase) {
        // The located position and the posted input count y from opposite edges, hence the flip:
        // on a screen 1080 high, 300 becomes 780.
        Input::Post(PointerInput{phase, {true, 0, {row.x, Screen::GetSize().y - row.y}}});
        driver.Wait(0.1f);
    };
    heard.clear();
    finger(PointerPhase::Down);
    // The same items in the same order leave the row with its word, so the release still counts as
    // a tap.
    list->SetItems(words);
    finger(PointerPhase::Up);
    EXPECT_EQ(heard, "set first on ") << "the same item stays in the row";
    EXPECT_EQ(Selected(), std::vector{1});

    heard.clear();
    // Reversed, the rows read 3, 2, 1, 0, so the place where word 1 stood now shows word 2.
    list->ItemComparer = [](const WordItem& a, const WordItem& b) { return b->compare(*a); };
    finger(PointerPhase::Down);
    list->SetItems(words);
    finger(PointerPhase::Up);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Selected(), std::vector{1});

    driver.Tap(row);
    EXPECT_EQ(Selected(), std::vector{2});
}

TEST_F(ScrollListTest, ControlClickAddsAndAPlainClickSelectsAlone) {
    Show(4);
    Input::Post(KeyInput{Key::LeftControl, true});
    driver.Tap("Word 002");
    Input::Post(KeyInput{Key::LeftControl, false});
    // Word 0 was selected from the start, and the control click adds word 2 to it.
    EXPECT_EQ(Selected(), (std::vector{0, 2}));
    driver.Expect("2 / 4 selected");
    driver.Tap("Word 003");
    EXPECT_EQ(Selected(), std::vector{3});
}

TEST_F(ScrollListTest, ALongPressSwitchesMultipleSelectionOnATouchScreenOnly) {
    Show(4);
    // Held with the mouse, the row is selected like on a plain click but multiple selection stays
    // off. That choice is the 1 in the selection below.
    driver.Hold(driver.Locate("Word 001"), 1.5f);
    EXPECT_FALSE(list->IsMultiSelectEnabled);

    driver.UseTouch(true);
    driver.Hold(driver.Locate("Word 002"), 1.5f);
    driver.Tap("Word 003");
    EXPECT_EQ(Selected(), (std::vector{1, 2, 3}));
    // A second long press switches multiple selection off again and keeps only the row under the
    // finger.
    driver.Hold(driver.Locate("Word 002"), 1.5f);
    EXPECT_EQ(Selected(), std::vector{2});
}

TEST_F(ScrollListTest, TheSelectionMenuActsOnATapAndClosesOnATapOutside) {
    Show(4);
    driver.Tap("Selection");
    driver.Tap("Select all");
    driver.ExpectGone("Select all");
    EXPECT_EQ(Selected().size(), 4u);

    driver.Tap("Selection");
    driver.Tap({300, 30});
    EXPECT_FALSE(driver.IsVisible("Select all"));
}

}  // namespace
