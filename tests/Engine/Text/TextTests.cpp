/*
 * Pins down how numbers, identifiers, control hints, time spans and the game calendar are turned
 * into text. Most tests run tables of inputs and expected strings through static functions and
 * need no game; the calendar test runs in one, because it reads the scenario's elapsed time.
 */
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Text/InputWording.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Text/TextUtils.h"
#include "Support/GameTest.h"

TEST(TextFormattingTest, NumbersAreGroupedOrCutShort) {
    EXPECT_EQ(TextFormattingHelper::FormatCredits(1234567, true), "1,234,567 Cr");
    EXPECT_EQ(TextFormattingHelper::FormatCreditsWithDashForZero(0, true), "-");
    // Digits are cut off, not rounded: 999.99 gives 999, and 1999 gives 1.9k where rounding would
    // give 2.0k. A value that is not a number reads as 0.
    for (const auto& [value, text] : {std::pair{999.99f, "999"},
                                      {1000.0f, "1.0k"},
                                      {1999.0f, "1.9k"},
                                      {25500.0f, "25.5k"},
                                      {-5.7f, "-5"},
                                      {NAN, "0"}})
        EXPECT_EQ(TextFormattingHelper::FormatNumberThousands(value), text);
    // The figure labelled Y is the z coordinate, -250 here; the height of 99 is left out.
    EXPECT_EQ(TextFormattingHelper::FormatSectorPosition({1500, 99, -250}), "X: 1.50k Y: -0.25k");
    // Colour channels are cut as well: 0.999 * 255 is 254.7, which becomes 254 or FE, not FF.
    EXPECT_EQ(RigRichTextHelper::Color("x", {1, 0.999f, 0}), "<color=#FFFE00>x</color>");
}

TEST(TextFormattingTest, IdentifiersAreSplitAtInnerCapitals) {
    // A space goes before a capital that is neither the first nor the last character. In ABC the B
    // gets one and the C does not, and a run of capitals such as HUD is split letter by letter.
    for (const auto& [name, words] :
         {std::pair{"FooBar", "Foo Bar"}, {"HUDScreen", "H U D Screen"}, {"UnitX", "UnitX"}, {"ABC", "A BC"}, {"", ""}})
        EXPECT_EQ(TextUtils::FromTitleCase(name), words);
}

// A text that names controls gives each input its own wording; text outside the marks, and a mark left open, stay.
TEST(InputWordingTest, EachInputReadsItsOwnWording) {
    struct Case {
        const char* text;
        const char* keys;
        const char* touch;
    };
    // In a mark, the part before the two bars is for keys and the part after them for touch. An
    // empty first part makes the whole mark vanish for keys. Without the bars it is not a mark at
    // all, and its braces stay in the text.
    for (const Case& test : {
             Case{"Press {{T||the target button}} now.", "Press T now.", "Press the target button now."},
             Case{"{{W||Drag}} and {{D||tap}}", "W and D", "Drag and tap"},
             Case{"{{||Only by touch. }}Fire!", "Fire!", "Only by touch. Fire!"},
             Case{"No controls here", "No controls here", "No controls here"},
             Case{"At {X: 1.5k}", "At {X: 1.5k}", "At {X: 1.5k}"},
             Case{"An open {{mark", "An open {{mark", "An open {{mark"},
             Case{"{{no touch wording}}", "{{no touch wording}}", "{{no touch wording}}"},
         }) {
        EXPECT_EQ(InputWording::ForInput(test.text, false), test.keys) << test.text;
        EXPECT_EQ(InputWording::ForInput(test.text, true), test.touch) << test.text;
    }
}

TEST(CalendarTest, ASpanIsDescribedByItsLargestUnit) {
    // Units are cut to whole numbers, so 119 seconds is 1 min. Anything under one second, negative
    // spans included, reads as now.
    for (const auto& [seconds, text] : {std::pair{-5.0, "now"},
                                        {0.9, "now"},
                                        {59.0, "59 secs"},
                                        {119.0, "1 min"},
                                        {3600.0, "1 hour"},
                                        {86400e3, "1,000 days"}})
        EXPECT_EQ(DateAndTimeUtils::GetShortTimespanDescription(TimeSpan::FromSeconds(seconds)), text);
}

class GameCalendarTest : public GameTest {};

TEST_F(GameCalendarTest, RunsFortyEightTimesAsFastAsPlay) {
    const DateAndTimeUtils& calendar = Engine().GetDateTimeUtils();
    // 900 seconds of play times 48 is 43,200 seconds, or 12 hours, which puts the clock at noon on
    // the first day.
    Engine().ChangeScenarioElapsedTime(900);
    EXPECT_EQ(calendar.GetFormattedGameWorldDateAndDay(), "2236-01-01 12:00 (Day 1)");
    // 675 * 48 is 32,400 seconds, or 9 hours; the age is counted back from the current 12:00.
    EXPECT_EQ(calendar.GetFormattedGameWorldDateAndAgeFromRealElapsedSeconds(675), "2236-01-01 09:00 3 hours ago");
    EXPECT_EQ(calendar.GetGameWorldDay(0), 1);
    // A calendar day takes 86,400 / 48 = 1800 seconds of play. Exactly 1800 still belongs to day
    // 1, and day 2 begins just past it.
    EXPECT_EQ(calendar.GetGameWorldDay(1800), 1);
    EXPECT_EQ(calendar.GetGameWorldDay(1800.1), 2);
}
