#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Drawing/Font.h"
#include "Platform/Widgets/Drawing/TextLayout.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/TextStyle.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/SceneTest.h"
#include "drive/Driver.h"

namespace {

class WidgetTest : public SceneTest {
protected:
    // On a canvas of one unit to a pixel.
    void Show(const std::string& children) { canvas = Spawn("from: UI/Theme/Canvas\nchildren:" + children); }

    template <class T>
    T& Find(std::string_view name) const {
        return *canvas->FindDescendant(name)->GetComponent<T>();
    }
    Rect RectOf(std::string_view name) const { return WidgetRect::Of(*canvas->FindDescendant(name)).GetScreenRect(); }

    Bitmap Capture() {
        application.OpenWindow({"Test", Screen::GetWidth(), Screen::GetHeight(), true});
        application.Draw();
        return Window::GetCurrent()->Capture();
    }

    Ref<SceneObject> canvas;
    Driver driver{application};
};

TEST_F(WidgetTest, AnchorsFollowTheScreenAndTheScale) {
    Show(R"(
  Corner: {WidgetRect: {Anchor: TopRight, Width: 100, Height: 50, Margin: [0, 10, 20, 0]}}
  Edge: {WidgetRect: {Anchor: BottomEdge, Height: 40, Margin: 8}}
  Turned: {WidgetRect: {Anchor: Centre, Width: 200, Height: 20, Pivot: [0, 0.5]}, rotation: [0, 0, 90]}
  Popup: {WidgetRect: {Anchor: BottomLeft, Width: 100, Height: 100, KeepOnScreen: true}, position: [-30, -30, 0]})");
    EXPECT_EQ(RectOf("Corner"), (Rect{1160, 660, 100, 50}));
    EXPECT_EQ(RectOf("Edge"), (Rect{8, 8, 1264, 40}));
    EXPECT_EQ(RectOf("Popup"), (Rect{0, 0, 100, 100}));
    EXPECT_TRUE(Find<WidgetRect>("Turned").ContainsScreenPoint({640, 550})) << "it turns counter-clockwise";

    Screen::SetSize(2560, 1440);
    StepFrames();
    EXPECT_EQ(RectOf("Corner"), (Rect{2320, 1320, 200, 100}));
    Find<WidgetRect>("Corner").SetScreenPosition({1000, 500});
    EXPECT_EQ(RectOf("Corner").GetMax(), Vector2(1000, 500));
}

TEST_F(WidgetTest, APlacerSetsWidgetsAtPixelsAsEachDoesAloneThroughChangesOfLayoutAndParent) {
    Show(R"(
  Panel:
    WidgetRect: {Anchor: TopRight, Width: 300, Height: 200, Margin: [0, 10, 20, 0]}
    scale: [2, 2, 1]
    children:
      A: {WidgetRect: {Anchor: Centre, Width: 20, Height: 10}}
      B: {WidgetRect: {Anchor: BottomLeft, Width: 20, Height: 10}}
  Other:
    WidgetRect: {Anchor: BottomLeft, Width: 100, Height: 100, Margin: 40}
    children:
      C: {WidgetRect: {Anchor: Centre, Width: 20, Height: 10}})");
    WidgetRect::ScreenPlacer placer;
    const auto centreOf = [&](std::string_view name) { return RectOf(name).GetCentre(); };
    placer.Place(Find<WidgetRect>("A"), {900, 600});
    placer.Place(Find<WidgetRect>("B"), {950, 620});
    EXPECT_EQ(centreOf("A"), Vector2(900, 600));
    EXPECT_EQ(RectOf("B").GetMin(), Vector2(950, 620)) << "the pivot of a widget is where it is set";

    Find<WidgetRect>("Panel").SetMargin({0, 10, 120, 0});  // the panel moves left under the markers
    placer.Place(Find<WidgetRect>("A"), {900, 600});
    EXPECT_EQ(centreOf("A"), Vector2(900, 600)) << "the panel's old place was kept";
    placer.Place(Find<WidgetRect>("C"), {90, 90});
    EXPECT_EQ(centreOf("C"), Vector2(90, 90)) << "the first panel's place was used for another parent";
    Find<WidgetRect>("B").SetScreenPosition({950, 620});
    const Vector2 alone = Find<WidgetRect>("B").GetAnchoredPosition();
    placer.Place(Find<WidgetRect>("B"), {950, 620});
    EXPECT_EQ(Find<WidgetRect>("B").GetAnchoredPosition(), alone);
}

// A row of a fixed child and two that share the rest of its width, one and two parts.
constexpr const char* GrowingRow = R"(
  Line:
    WidgetRect: {Anchor: BottomLeft, Width: 440}
    RowLayout: {Spacing: 10, Padding: 10}
    children:
      Fixed: {WidgetRect: {Width: 100, Height: 30}}
      One: {WidgetRect: {Grow: 1}}
      Two: {WidgetRect: {Grow: 2}})";

TEST_F(WidgetTest, GroupsShareRoomAndFollowChangesAtOnce) {
    Show(std::string(GrowingRow) + R"(
  Flow:
    WidgetRect: {Anchor: BottomRight, Width: 210}
    FlowLayout: {Spacing: 10}
    children:
      A: {WidgetRect: {Width: 100, Height: 20}}
      B: {WidgetRect: {Width: 100, Height: 20}}
      C: {WidgetRect: {Width: 100, Height: 20}})");
    EXPECT_EQ(RectOf("Line"), (Rect{0, 0, 440, 50}));
    EXPECT_EQ(RectOf("One"), (Rect{120, 10, 100, 30}));
    EXPECT_EQ(RectOf("Two"), (Rect{230, 10, 200, 30}));
    EXPECT_EQ(RectOf("B"), (Rect{1180, 30, 100, 20}));
    EXPECT_EQ(RectOf("C"), (Rect{1070, 0, 100, 20}));

    canvas->FindDescendant("One")->SetActive(false);
    EXPECT_EQ(RectOf("Two"), (Rect{120, 10, 310, 30}));
}

// The layout is kept from frame to frame, so whatever it stands on must discard it: a new order of children, a child
// made or moved away without a widget's settings changing, and a parent that carries a popup off the screen.
TEST_F(WidgetTest, AKeptLayoutFollowsTheHierarchyAndThePopupsParents) {
    Show(std::string(GrowingRow) + R"(
  Holder:
    WidgetRect: {Anchor: BottomRight, Width: 100, Height: 100}
    children:
      Tip: {WidgetRect: {Anchor: BottomRight, Width: 50, Height: 50, KeepOnScreen: true}})");
    StepFrames(2);
    EXPECT_EQ(RectOf("One"), (Rect{120, 10, 100, 30}));
    const Ref<SceneObject> line = canvas->FindDescendant("Line");

    canvas->FindDescendant("Fixed")->SetSiblingIndex(2);
    EXPECT_EQ(RectOf("One"), (Rect{10, 10, 100, 30}));
    EXPECT_EQ(RectOf("Fixed"), (Rect{330, 10, 100, 30}));
    StepFrames();
    SceneObject::Create("Gap", line);  // of no width, but one more spacing
    EXPECT_FLOAT_EQ(RectOf("Fixed").x, 320);
    StepFrames();
    canvas->FindDescendant("Two")->SetParent(canvas);
    EXPECT_EQ(RectOf("One"), (Rect{10, 10, 300, 30}));

    EXPECT_EQ(RectOf("Tip"), (Rect{1230, 0, 50, 50}));
    Find<WidgetRect>("Holder").SetAnchoredPosition({80, -80});
    StepFrames();
    EXPECT_EQ(RectOf("Tip"), (Rect{1230, 0, 50, 50})) << "pushed back onto the screen";
    EXPECT_EQ(RectOf("Holder"), (Rect{1260, -80, 100, 100}));
}

// A canvas keeps the one round it from frame to frame, so whatever that stands on must make it look again: a plain
// object two above it that moves under another canvas, which touches no widget, and a canvas added between them or
// destroyed.
TEST_F(WidgetTest, ACanvasSeesTheCanvasRoundItChangeWithWhatLiesAboveIt) {
    Show(R"(
  Shelf: {})");
    const Ref<Canvas> root = canvas->GetComponent<Canvas>();
    const Ref<SceneObject> box = SceneObject::Create("Box");
    const Ref<SceneObject> holder = SceneObject::Create("Holder", box);
    const Ref<Canvas> inner = SceneObject::Create("Inner", holder)->AddComponent<Canvas>();
    const Ref<SceneObject> leaf = SceneObject::Create("Leaf", holder);
    const NearestCanvas nearLeaf;  // as a list keeps the canvas over it
    EXPECT_FALSE(inner->GetOuterCanvas());
    EXPECT_FALSE(root->GetOuterCanvas());
    EXPECT_FALSE(nearLeaf.Find(*leaf));

    box->SetParent(canvas->FindDescendant("Shelf"));
    EXPECT_EQ(inner->GetOuterCanvas(), root);
    EXPECT_EQ(nearLeaf.Find(*leaf), root);
    EXPECT_EQ(WidgetRect::Of(*inner).GetRootCanvas(), root);
    root->SetEnabled(false);
    EXPECT_FALSE(Canvas::IsShowing(inner->GetObject())) << "under a canvas switched off";
    EXPECT_FALSE(Canvas::IsShowing(*leaf, nearLeaf.Find(*leaf)));
    root->SetEnabled(true);

    const Ref<Canvas> between = holder->AddComponent<Canvas>();
    EXPECT_EQ(inner->GetOuterCanvas(), between);
    EXPECT_EQ(nearLeaf.Find(*leaf), between);
    DestroyImmediate(*between);
    EXPECT_EQ(inner->GetOuterCanvas(), root);
    EXPECT_EQ(nearLeaf.Find(*leaf), root);
    box->SetParent({});
    EXPECT_FALSE(inner->GetOuterCanvas());
    EXPECT_FALSE(nearLeaf.Find(*leaf));
    EXPECT_EQ(WidgetRect::Of(*inner).GetRootCanvas(), inner);
}

// A widget's map to the screen keeps what it asks of each level above it for as long as the layout stands: whether
// the object holds a canvas, and the canvas's scaler. A canvas or a scaler added or taken away discards them.
TEST_F(WidgetTest, AWidgetOnTheScreenFollowsACanvasAndAScalerAddedAndTakenAway) {
    const Ref<SceneObject> loose = Spawn(R"(
WidgetRect: {Anchor: BottomLeft, Width: 200, Height: 100}
position: [40, 30, 0]
children:
  Box: {WidgetRect: {Anchor: TopRight, Width: 20, Height: 10}})");
    const auto box = [&] { return WidgetRect::Of(*loose->FindChild("Box")).GetScreenRect(); };
    EXPECT_EQ(box(), (Rect{220, 120, 20, 10})) << "under no canvas";

    const Ref<Canvas> root = loose->AddComponent<Canvas>();
    EXPECT_EQ(box(), (Rect{1260, 710, 20, 10})) << "the canvas covers the screen";
    const Ref<CanvasScaler> scaler = loose->AddComponent<CanvasScaler>();
    scaler->Mode = CanvasScaleMode::Constant;
    scaler->ScaleFactor = 2;
    EXPECT_EQ(box(), (Rect{1240, 700, 40, 20}));
    DestroyImmediate(*scaler);
    EXPECT_EQ(box(), (Rect{1260, 710, 20, 10}));
    DestroyImmediate(*root);
    EXPECT_EQ(box(), (Rect{220, 120, 20, 10}));
}

TEST_F(WidgetTest, TagsAreResolvedAndAnythingElseIsShownAsItIs) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Bold</b> <color=#FF8000CC>warm</color><br>next", "Bold warm\nnext"},
        {"<sprite index= 0>3 jumps<sprite index=1>", "3 jumps"},
        {"1 < 2, <unknown> <color=nonsense> <", "1 < 2, <unknown> <color=nonsense> <"},
        {"</color></b>stray \xFF", "stray \xEF\xBF\xBD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(TextLayout(text, Typeface::Body, true).GetPlainText(), plain);

    // A label keeps its plain text from one reading to the next, and a new text gives a new one.
    Show(R"(
  Name: {Label: {Text: "<b>Old</b> name"}})");
    Label& label = Find<Label>("Name");
    EXPECT_EQ(label.GetPlainText(), "Old name");
    label.SetText("New <i>name</i>");
    EXPECT_EQ(label.GetPlainText(), "New name");
}

TEST_F(WidgetTest, TextIsKernedAndWrapsAtBlanksOrInsideAnOverlongWord) {
    const auto widthOf = [](std::string_view text) { return TextLayout(text, Typeface::Body, true).GetWidth(); };
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.02f);

    TextLayout words("one two three", Typeface::Body, true);
    EXPECT_EQ(words.GetLines(widthOf("one two") + 0.5f).size(), 2u);
    EXPECT_EQ(words.GetLines(widthOf("three") + 0.1f).size(), 3u);
    EXPECT_EQ(TextLayout("mmmm", Typeface::Body, true).GetLines(0).size(), 4u);
}

// The area that a text is measured to be drawn in holds what is painted and little more, however it is aligned in a
// wider and taller place: a check that no two texts of a screen are drawn over one another stands on it.
TEST_F(WidgetTest, ATextIsDrawnWhereItIsMeasuredToBe) {
    const std::pair<const char*, const char*> alignments[] = {
        {"Left", "Top"}, {"Centre", "Middle"}, {"Right", "Bottom"}};
    for (const auto& [across, down] : alignments) {
        SCOPED_TRACE(Format("{0} {1}", across, down));
        Show(Format(R"(
  Ground: {{Image: {{Colour: "#000000"}}}}
  Words:
    WidgetRect: {{Anchor: BottomLeft, Width: 500, Height: 120, Margin: [100, 0, 0, 100]}}
    Label: {{Text: "Hold for profit", Size: 30, Colour: "#ffffff", Align: {0}, VerticalAlign: {1}}})",
                    across, down));
        const WidgetRect& rect = Find<WidgetRect>("Words");
        const Rect local = Find<Label>("Words").MeasureDrawnArea(rect.GetRect());
        const Rect place = RectOf("Words");
        const Rect measured{place.x + local.x - rect.GetRect().x, place.y + local.y - rect.GetRect().y, local.width,
                            local.height};
        const Bitmap picture = Capture();
        int left = picture.GetWidth(), right = -1, top = picture.GetHeight(), bottom = -1;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                if (picture.At(x, y).R > 128)
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                    bottom = std::max(bottom, y);
        ASSERT_GE(right, left) << "the text is painted";
        const float height = static_cast<float>(picture.GetHeight());
        const Rect ink{static_cast<float>(left), height - static_cast<float>(bottom + 1),
                       static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
        EXPECT_GE(ink.x, measured.x - 1);
        EXPECT_LE(ink.GetMax().x, measured.GetMax().x + 1);
        EXPECT_GE(ink.y, measured.y - 1);
        EXPECT_LE(ink.GetMax().y, measured.GetMax().y + 1);
        EXPECT_LT(measured.width, ink.width + 12) << "no wider than its words";
        EXPECT_LT(measured.height, 2 * ink.height) << "as high as its line";
    }
}

// A wrapped text with a limit of lines stands no taller than they are, its last one cut short where the rest is long.
TEST_F(WidgetTest, AWrappedTextKeepsToItsLimitOfLines) {
    Show(R"(
  Long: {WidgetRect: {}, Label: {Text: "one two three four five", Wrap: true, MaxLines: 2}})");
    Label& label = Find<Label>("Long");
    const float line = label.MeasureHeight(MaxFloat), width = label.MeasureText("one two") + 1;
    EXPECT_FLOAT_EQ(label.MeasureHeight(width), 2 * line);
    label.SetMaxLines(0);
    EXPECT_GT(label.MeasureHeight(width), 2.5f * line);
}

TEST_F(WidgetTest, AButtonClicksOnlyWhenReleasedOnItUncoveredAndUnlocked) {
    Show(R"(
  Go: {from: UI/Theme/Button, Anchor: Centre, Text: Go}
  Cover: {active: false, Image: {Colour: Clear, RaycastTarget: true}})");
    int clicks = 0;
    Find<Button>("Go").Clicked.Subscribe([&] { ++clicks; });
    const Vector2 middle(640, 360);
    driver.Tap(middle);
    ASSERT_EQ(clicks, 1);

    driver.Drag(middle, {100, 100});
    driver.Tap(middle, MouseButton::Right);
    canvas->GetComponent<CanvasGroup>()->SetInteractable(false);
    driver.Tap(middle);
    canvas->GetComponent<CanvasGroup>()->SetInteractable(true);
    canvas->FindChild("Cover")->SetActive(true);
    driver.Tap(middle);
    EXPECT_THROW(driver.Tap("Go"), DriveError);
    EXPECT_EQ(clicks, 1);

    canvas->FindChild("Cover")->SetActive(false);
    Find<Button>("Go").Clicked.Subscribe([&] { DestroyImmediate(canvas); });
    driver.Tap(middle);
    EXPECT_EQ(clicks, 2);
}

// A finger presses what lies under it, as the mouse does: one that lands just beside a button narrower than itself
// presses what is behind the button, and one on the button presses the button.
TEST_F(WidgetTest, AFingerPressesWhatLiesUnderItHoweverSmallTheButtonBesideIt) {
    Show(R"(
  Backdrop: {WidgetRect: {Anchor: Fill}, PointerArea: {}}
  Small: {from: UI/Theme/Button, Anchor: Centre, Width: 24, Height: 24})");
    int small = 0, backdrop = 0;
    Find<Button>("Small").Clicked.Subscribe([&] { ++small; });
    Find<PointerArea>("Backdrop").Clicked.Subscribe([&](const PointerEvent&) { ++backdrop; });
    ASSERT_EQ(RectOf("Small"), (Rect{628, 348, 24, 24}));
    for (const bool byFinger : {true, false}) {
        driver.UseTouch(byFinger);
        for (const Vector2 beside : {Vector2{640, 375}, Vector2{655, 350}, Vector2{625, 360}}) {
            small = backdrop = 0;
            driver.Tap(beside);
            EXPECT_EQ(std::pair(small, backdrop), std::pair(0, 1))
                << beside.x << ", " << beside.y << (byFinger ? " by finger" : " by mouse");
        }
        small = backdrop = 0;
        driver.Tap({640, 360});
        EXPECT_EQ(std::pair(small, backdrop), std::pair(1, 0)) << (byFinger ? "by finger" : "by mouse");
    }
}

// A tap that changes what a control shows, as a group of replies opens in place of the list, leaves the next tap of a
// double tap on that spot without a click: the finger was aimed at what was there before. A tap once the change could
// be seen, a tap beside the first, or one on a control that did not change, clicks.
TEST_F(WidgetTest, TheNextTapOfADoubleTapClicksNothingThatTheFirstChangedUnderIt) {
    Show(R"(
  Row: {from: UI/Theme/Button, Anchor: Centre, Width: 400, Height: 48, Text: Diplomacy...})");
    Button& row = Find<Button>("Row");
    int clicks = 0;
    bool changes = true;
    row.Clicked.Subscribe([&] {
        ++clicks;
        if (changes) EventSystem::CancelPressesWithin(row.GetObject());
    });
    const Vector2 middle(640, 360);
    struct Case {
        const char* name;
        bool changes;
        float pause;           // between the taps, after the driver's own
        Vector2 secondOffset;  // pixels, at 96 dots to the inch
        int taps;
        int clicks;
    };
    for (const Case& test :
         {Case{"double tap", true, 0, {}, 2, 1}, Case{"triple tap", true, 0, {}, 3, 1},
          Case{"a double tap a finger's width apart", true, 0, {6, 4}, 2, 1},
          Case{"taps a moment apart", true, 0.1f, {}, 2, 2}, Case{"taps on two spots", true, 0, {60, 0}, 2, 2},
          Case{"a double tap on what stays", false, 0, {}, 2, 2}}) {
        for (const bool byFinger : {true, false}) {
            driver.UseTouch(byFinger);
            driver.Wait(1);
            clicks = 0;
            changes = test.changes;
            driver.Tap(middle);
            for (int tap = 1; tap < test.taps; ++tap) {
                driver.Wait(test.pause);
                driver.Tap(middle + test.secondOffset);
            }
            EXPECT_EQ(clicks, test.clicks) << test.name << (byFinger ? " by finger" : " by mouse");
        }
    }
}

TEST_F(WidgetTest, DraggingAButtonScrollsItsViewWhichCoastsAndStopsAtTheEnd) {
    Show(R"(
  View:
    from: UI/Theme/ScrollView
    children:
      Viewport/Content/Tall: {from: UI/Theme/Button, Height: 2000})");
    ScrollView& view = Find<ScrollView>("View");
    Find<Button>("Tall").Clicked.Subscribe([] { ADD_FAILURE() << "a drag is no click"; });

    driver.Drag({600, 600}, {600, 400});
    EXPECT_GT(view.GetTopOffset(), 250);
    driver.Drag({600, 700}, {600, 50}, 0.1f);
    driver.Wait(1);
    EXPECT_NEAR(view.GetTopOffset(), 1280, 0.01);

    Find<WidgetRect>("Tall").SetHeight(100);
    StepFrames();
    EXPECT_EQ(view.GetTopOffset(), 0) << "content that shrank leaves no gap";
    StepFrames(2);
    view.Content->SetAnchoredPosition({0, 300});
    StepFrames();
    EXPECT_EQ(view.GetTopOffset(), 0) << "nor content that code moved while the list was at rest";
}

// Two fingers on one list: the content follows one of them, moving as far as a finger does, and the one left on the
// list when the other lifts goes on scrolling it.
TEST_F(WidgetTest, AListUnderTwoFingersFollowsOneAndThenTheOneLeft) {
    Show(R"(
  View:
    from: UI/Theme/ScrollView
    ScrollView: {Inertia: false}
    children:
      Viewport/Content/Tall: {from: UI/Theme/Button, Height: 3000})");
    ScrollView& view = Find<ScrollView>("View");
    const auto finger = [](PointerPhase phase, int id, float y) {
        Input::Post(PointerInput{phase, {true, id, {600, Screen::GetSize().y - y}}});
    };
    for (const int lifted : {0, 1}) {
        view.SetVerticalNormalizedPosition(0.5f);
        StepFrames();
        const float start = view.GetTopOffset();
        float y[] = {500, 200};
        finger(PointerPhase::Down, 0, y[0]);
        StepFrames();
        finger(PointerPhase::Down, 1, y[1]);
        StepFrames();
        for (int frame = 0; frame < 10; ++frame) {
            for (const int id : {0, 1}) finger(PointerPhase::Move, id, y[id] -= 4);
            StepFrames();
        }
        EXPECT_EQ(view.GetTopOffset() - start, 40) << "before finger " << lifted << " lifted";
        finger(PointerPhase::Up, lifted, y[lifted]);
        StepFrames();
        const int left = 1 - lifted;
        for (int frame = 0; frame < 5; ++frame) {
            finger(PointerPhase::Move, left, y[left] -= 4);
            StepFrames();
        }
        finger(PointerPhase::Up, left, y[left]);
        StepFrames();
        // A finger that takes over starts from where it is when it next moves.
        EXPECT_EQ(view.GetTopOffset() - start, lifted == 0 ? 56 : 60) << "after finger " << lifted << " lifted";
    }
}

// A finger that lands on a list coasting after a fling stops it and taps nothing; on a list at rest, or coasting too
// slowly to be seen moving, it taps the row.
TEST_F(WidgetTest, ATapOnACoastingListStopsItWithoutTappingTheRowUnderIt) {
    Show(R"(
  View:
    from: UI/Theme/ScrollView
    children:
      Viewport/Content/Tall: {from: UI/Theme/Button, Height: 6000})");
    ScrollView& view = Find<ScrollView>("View");
    int clicks = 0;
    Find<Button>("Tall").Clicked.Subscribe([&] { ++clicks; });
    driver.UseTouch(true);
    driver.Drag({600, 600}, {600, 200}, 0.1f);
    ASSERT_GT(Length(view.GetVelocity()), 100) << "the fling coasts";
    driver.Tap({600, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(view.GetVelocity(), Vector2());
    const float stoppedAt = view.GetTopOffset();
    driver.Tap({600, 400});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.GetTopOffset(), stoppedAt);
    view.SetVelocity({0, 30});  // too slow to be seen moving
    driver.Tap({600, 400});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, AGroupSwitchesTheOldToggleOffFirstAndKeepsOneOn) {
    Show(R"(
  Group: {ToggleGroup: {}}
  A: {Toggle: {On: true, Group: "@Group"}}
  B: {Toggle: {Group: "@Group"}})");
    std::string heard;
    for (const char* name : {"A", "B"})
        Find<Toggle>(name).ValueChanged.Subscribe(
            [&heard, name](bool isOn) { heard += Format("{0}{1}", name, isOn ? "+" : "-"); });

    Find<Toggle>("B").SetOn(true);
    Find<Toggle>("A").SetOnWithoutNotify(true);
    EXPECT_EQ(heard, "A-B+");
    EXPECT_FALSE(Find<Toggle>("B").IsOn());
    Find<Toggle>("A").SetOn(false);
    EXPECT_TRUE(Find<Toggle>("A").IsOn());
}

TEST_F(WidgetTest, ASliderClampsRoundsAndReportsOnlyChanges) {
    Show("\n  Amount: {from: UI/Theme/Slider, Max: 10, WholeNumbers: true}");
    Slider& slider = Find<Slider>("Amount");
    std::vector<float> heard;
    slider.ValueChanged.Subscribe([&](float value) { heard.push_back(value); });

    for (const float value : {2.5f, 2.f, 99.f}) slider.SetValue(value);
    slider.SetMaxValue(8);
    slider.SetValueWithoutNotify(1);
    driver.Tap({640, 360});
    EXPECT_THAT(heard, testing::ElementsAre(2, 10, 8, 4));
}

// A handle taken off its centre stays where it was under the finger, and then moves as far as the finger; a press on
// the track away from it brings it there.
TEST_F(WidgetTest, ASliderHandleGrabbedOffCentreDoesNotJump) {
    Show("\n  Amount: {from: UI/Theme/Slider, Anchor: Centre, Width: 300, Height: 44, Value: 0.5}");
    Slider& slider = Find<Slider>("Amount");
    StepFrames();
    const Rect track = RectOf("Track"), handle = RectOf("Handle");
    const float perPixel = 1 / track.GetSize().x, y = 720 - handle.GetCentre().y;
    driver.UseTouch(true);
    for (const float offCentre : {-10.f, 10.f}) {
        slider.SetValue(0.5f);
        Input::Post(PointerInput{PointerPhase::Down, {true, 0, {handle.GetCentre().x + offCentre, 360}}});
        StepFrames();
        EXPECT_EQ(slider.GetValue(), 0.5f) << offCentre;
        Input::Post(PointerInput{PointerPhase::Up, {true, 0, {handle.GetCentre().x + offCentre, 360}}});
        driver.Drag({handle.GetCentre().x + offCentre, y}, {handle.GetCentre().x + offCentre + 60, y});
        EXPECT_NEAR(slider.GetValue(), 0.5f + 60 * perPixel, 1e-4) << offCentre;
    }
    driver.Tap({track.GetMin().x + track.GetSize().x / 4, y});
    EXPECT_NEAR(slider.GetValue(), 0.25f, 1e-4);
}

// In a list that scrolls up and down, a swipe up or down that starts on a slider scrolls the list and leaves the
// slider as it was; a swipe along the slider slides it, and a tap on its track brings the handle there.
TEST_F(WidgetTest, ASwipeAcrossASliderInAListScrollsTheListAndLeavesTheSlider) {
    Show(R"(
  View:
    from: UI/Theme/ScrollView
    ScrollView: {Inertia: false}
    children:
      Viewport/Content:
        children:
          Amount: {from: UI/Theme/Slider, Height: 44, Value: 0.5}
          Tall: {from: UI/Theme/Box, Height: 3000})");
    ScrollView& view = Find<ScrollView>("View");
    Slider& slider = Find<Slider>("Amount");
    StepFrames();
    const Rect track = RectOf("Track");
    const Vector2 onTrack(track.GetMin().x + track.GetSize().x / 4, 720 - track.GetCentre().y);
    driver.UseTouch(true);
    driver.Drag(onTrack, onTrack - Vector2(10, 100));
    EXPECT_EQ(slider.GetValue(), 0.5f);
    EXPECT_NEAR(view.GetTopOffset(), 100, 0.01);

    view.SetVerticalNormalizedPosition(1);
    StepFrames();
    driver.Drag(onTrack, onTrack + Vector2(track.GetSize().x / 2, 10));
    EXPECT_NEAR(slider.GetValue(), 0.75f, 0.01);
    EXPECT_EQ(view.GetTopOffset(), 0);
    driver.Tap(onTrack);
    EXPECT_NEAR(slider.GetValue(), 0.25f, 0.01);

    view.SetVelocity({0, 1000});  // a fling; a tap on the slider in it stops the list and leaves the slider
    driver.Tap(onTrack + Vector2(track.GetSize().x / 2, 0));
    EXPECT_EQ(view.GetVelocity(), Vector2());
    EXPECT_NEAR(slider.GetValue(), 0.25f, 0.01);
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersWithinItsLimitAndKind) {
    Show(R"(
  Name: {from: UI/Theme/InputField, Anchor: TopEdge, CharacterLimit: 5}
  Number: {from: UI/Theme/InputField, Anchor: BottomEdge, ContentType: Integer, Text: "77"})");
    driver.Tap("Name");
    driver.Type("aä🚀bc");
    EXPECT_EQ(Find<InputField>("Name").GetText(), "aä🚀b");
    for (const Key key : {Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete}) driver.PressKey(key);
    EXPECT_EQ(Find<InputField>("Name").GetText(), "äb");

    driver.Tap("Number");
    driver.Type("-1x2.-3");
    EXPECT_EQ(Find<InputField>("Number").GetText(), "-123") << "typing replaces what the field held";
}

TEST_F(WidgetTest, ClipsFillsAndOrderShowInThePicture) {
    Show(R"(
  Ground: {Image: {Colour: "#0000ff"}}
  Window:
    WidgetRect: {Anchor: TopLeft, Width: 100, Height: 100}
    ClipRect: {}
    children:
      Spill: {WidgetRect: {Margin: -50}, Image: {Colour: "#ff0000"}}
  Dial:
    WidgetRect: {Anchor: Centre, Width: 200, Height: 200}
    Image: {Corner: 100, Fill: Clockwise, FillAmount: 0.75})");
    const Bitmap picture = Capture();
    const Pixel blue{0, 0, 255, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(picture.At(99, 99), red);
    EXPECT_EQ(picture.At(100, 99), blue);
    EXPECT_EQ(picture.At(680, 320), white);
    EXPECT_EQ(picture.At(600, 400), white);
    EXPECT_EQ(picture.At(600, 320), blue) << "the last quarter is unfilled";
    EXPECT_EQ(picture.At(735, 265), blue) << "the corner is round";
}

// Route lengths in rows and prices carry the jump icon as sprite 0, in labels that name no sprites of their own.
TEST_F(WidgetTest, ASpriteTagShowsTheLabelsOwnSpriteOrElseTheThemes) {
    Show(R"yaml(
  Ground: {Image: {Colour: "#000000"}}
  Jump: {WidgetRect: {Anchor: TopLeft, Width: 200, Height: 200}, Label: {Text: "(<sprite index= 0> 3)", Size: 100}}
  Fleet:
    WidgetRect: {Anchor: TopRight, Width: 200, Height: 200}
    Label: {Text: "<sprite index=0>", Size: 100, Sprites: Textures/UI/Map/Fleet}
  Missing:
    WidgetRect: {Anchor: BottomLeft, Width: 200, Height: 200}
    Label: {Text: "<sprite index=1>", Size: 100})yaml");
    const Bitmap picture = Capture();
    const auto litIn = [&](int left, int top) {
        int lit = 0;
        for (int y = top; y < top + 200; ++y)
            for (int x = left; x < left + 200; ++x) lit += picture.At(x, y).G > 128;
        return lit;
    };
    const int jump = litIn(0, 0), fleet = litIn(1080, 0);
    EXPECT_GT(jump, 2000);
    EXPECT_GT(fleet, 1000);
    EXPECT_NE(jump, fleet);
    EXPECT_EQ(litIn(0, 520), 0) << "the theme has no sprite 1";
    EXPECT_EQ(Find<Label>("Jump").GetPlainText(), "( 3)");
}

TEST_F(WidgetTest, AWorldCanvasIsSeenThroughTheCameraAndTakesNoInput) {
    Spawn("Camera: {IsMain: true, FieldOfView: 90}");
    Spawn(R"(
position: [0, 5, 10]
scale: 0.01
Canvas: {Space: World}
WidgetRect: {Width: 200, Height: 200}
Image: {Colour: "#00ff00", RaycastTarget: true})");
    const Bitmap picture = Capture();
    EXPECT_EQ(picture.At(640, 180), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(picture.At(640, 230).G, 0);
    EXPECT_FALSE(EventSystem::Raycast({10, 10}));
}

TEST_F(WidgetTest, EveryIconThatALayoutNamesExists) {
    for (const char* folder : {"UI", "Scenes"}) {
        for (const Ref<SceneObject>& layout : Content::LoadAll<SceneObject>(folder)) {
            for (const Ref<Label>& label : layout->GetComponentsInChildren<Label>(Inactive::Include))
                label->MeasureWidth();
            for (const Ref<Image>& image : layout->GetComponentsInChildren<Image>(Inactive::Include))
                EXPECT_TRUE(image->GetIcon().empty() || Font::FindIcon(image->GetIcon()).Index != 0)
                    << image->GetObject().GetPath();
        }
    }
}

}  // namespace
