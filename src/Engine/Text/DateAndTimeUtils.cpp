/*
 * Turns the real seconds that scenario time counts into game time, and game time into day numbers,
 * dates and short texts. The conversions all rest on GetGameWorldSeconds, which applies the one
 * rate, so spans, days and dates stay in step. Methods that speak of the present read the engine's
 * ScenarioElapsedTime when called. A value passed as realSeconds must not be converted beforehand,
 * or the rate is applied twice.
 */
#include "Engine/Text/DateAndTimeUtils.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"

double DateAndTimeUtils::GetGameWorldSeconds(double realSeconds) {
    return realSeconds * GameSettings::Current().GameTimeToRealTimeConversion;
}

double DateAndTimeUtils::GetGameWorldElapsedSeconds() const { return GetGameWorldSeconds(engine->ScenarioElapsedTime); }

// Counts whole days gone by: at the standard rate 2700 real seconds are 1.5 days and give 1, where
// GetGameWorldDay gives 2.
int DateAndTimeUtils::GetGameWorldElapsedDays() const {
    return ToInt(GetGameWorldTimespanFromSeconds(engine->ScenarioElapsedTime).GetTotalDays());
}

TimeSpan DateAndTimeUtils::GetGameWorldTimespanFromSeconds(double realSeconds) {
    return TimeSpan::FromSeconds(GetGameWorldSeconds(realSeconds));
}

TimeSpan DateAndTimeUtils::GetGameWorldTimespanFromSeconds(double realSeconds, double otherRealSeconds) {
    // The absolute difference lets the two times come in either order.
    return GetGameWorldTimespanFromSeconds(std::abs(realSeconds - otherRealSeconds));
}

std::string DateAndTimeUtils::GetShortTimespanDescription(TimeSpan span) {
    const std::pair<double, const char*> totals[] = {{span.GetTotalDays(), "day"},
                                                     {span.GetTotalHours(), "hour"},
                                                     {span.GetTotalMinutes(), "min"},
                                                     {span.GetTotalSeconds(), "sec"}};
    // Largest unit first; the first to reach one whole is used and the remainder dropped, so 26
    // hours give "1 day" and 90 minutes "1 hour".
    for (const auto& [total, unit] : totals) {
        if (const int count = ToInt(total); count >= 1)
            return Format("{0:N0} {1}{2}", count, unit, count == 1 ? "" : "s");
    }
    // Negative spans end here too.
    return "now";
}

std::string DateAndTimeUtils::GetShortTimespanDescriptionFromRealSeconds(double realSeconds) {
    return GetShortTimespanDescription(GetGameWorldTimespanFromSeconds(realSeconds));
}

int DateAndTimeUtils::GetGameWorldDay() const { return GetGameWorldDay(engine->ScenarioElapsedTime); }

int DateAndTimeUtils::GetGameWorldDay(double realSeconds) {
    // Rounds up, so a day counts from its first moment: 1.5 days give 2. The lower limit of 1
    // covers time zero, whose ceiling is 0.
    return std::max(CeilToInt(static_cast<float>(GetGameWorldTimespanFromSeconds(realSeconds).GetTotalDays())), 1);
}

DateTime DateAndTimeUtils::GetGameWorldStartDate() const { return engine->GetWorld()->GetScenarioStartDateTime(); }

DateTime DateAndTimeUtils::GetGameWorldDateTime() const { return GetGameWorldDateTime(GetGameWorldElapsedSeconds()); }

// Takes game seconds, so real seconds must go through GetGameWorldSeconds first.
DateTime DateAndTimeUtils::GetGameWorldDateTime(double gameSeconds) const {
    return GetGameWorldStartDate().AddSeconds(gameSeconds);
}

DateTime DateAndTimeUtils::GetGameWorldDateTimeFromElapsedRealSeconds(double realSeconds, DateTime start) {
    return start.AddSeconds(GetGameWorldSeconds(realSeconds));
}

std::string DateAndTimeUtils::FormatDate(DateTime date) { return date.ToString("yyyy-MM-dd HH:mm"); }

std::string DateAndTimeUtils::GetFormattedGameWorldDate() const { return FormatDate(GetGameWorldDateTime()); }

std::string DateAndTimeUtils::GetFormattedGameWorldDateAndDay() const {
    return Format("{0} (Day {1})", GetFormattedGameWorldDate(), GetGameWorldDay());
}

std::string DateAndTimeUtils::GetFormattedEngineTimeStampFromRealElapsedSeconds(double realSeconds) const {
    return FormatDate(GetGameWorldDateTime(GetGameWorldSeconds(realSeconds)));
}

std::string DateAndTimeUtils::GetFormattedGameWorldDateAndAgeFromRealElapsedSeconds(double realSeconds) const {
    const TimeSpan age = GetGameWorldTimespanFromSeconds(engine->ScenarioElapsedTime - realSeconds);
    // "ago" begins at the same one second at which the description stops being "now". A time still
    // ahead has a negative age and reads "now".
    return Format("{0} {1} {2}", GetFormattedEngineTimeStampFromRealElapsedSeconds(realSeconds),
                  GetShortTimespanDescription(age), age.GetTotalSeconds() >= 1 ? "ago" : "");
}
