#pragma once

#include "Common/DateTime.h"
#include "Platform/Scene/Component.h"

class EngineKVO;

// The game's calendar. It runs from the scenario's start date, many times faster than the "real seconds" of play
// that scenario time counts.
class DateAndTimeUtils {
public:
    static constexpr int SecondsInOneGameDay = 1800;  // real seconds, at the standard rate

    explicit DateAndTimeUtils(Ref<EngineKVO> engine) : engine(engine) {}

    // Spans
    double GetGameWorldElapsedSeconds() const;
    int GetGameWorldElapsedDays() const;
    static double GetGameWorldSeconds(double realSeconds);
    static TimeSpan GetGameWorldTimespanFromSeconds(double realSeconds);
    static TimeSpan GetGameWorldTimespanFromSeconds(double realSeconds, double otherRealSeconds);
    static std::string GetShortTimespanDescription(TimeSpan span);  // "3 hours", or "now"
    static std::string GetShortTimespanDescriptionFromRealSeconds(double realSeconds);

    // Days are numbered from 1
    int GetGameWorldDay() const;
    static int GetGameWorldDay(double realSeconds);

    // Dates
    DateTime GetGameWorldStartDate() const;
    DateTime GetGameWorldDateTime() const;
    DateTime GetGameWorldDateTime(double gameSeconds) const;
    static DateTime GetGameWorldDateTimeFromElapsedRealSeconds(double realSeconds, DateTime start);

    // Texts
    static std::string FormatDate(DateTime date);  // "2236-01-31 23:59"
    std::string GetFormattedGameWorldDate() const;
    std::string GetFormattedGameWorldDateAndDay() const;
    std::string GetFormattedEngineTimeStampFromRealElapsedSeconds(double realSeconds) const;
    std::string GetFormattedGameWorldDateAndAgeFromRealElapsedSeconds(double realSeconds) const;

private:
    Ref<EngineKVO> engine;
};
