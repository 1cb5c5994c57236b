#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed length of time, exact to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static TimeSpan FromMilliseconds(double milliseconds);  // saturates; NaN gives zero
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The parts of "3 days 04:05:06".
    int GetHours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int GetMinutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int GetSeconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    int64_t GetTotalMilliseconds() const { return milliseconds; }
    double GetTotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double GetTotalMinutes() const { return GetTotalSeconds() / 60; }
    double GetTotalHours() const { return GetTotalMinutes() / 60; }
    double GetTotalDays() const { return GetTotalHours() / 24; }

    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t milliseconds = 0;
};

// A civil date and time in the years 1 to 9999, with no time zone. Arithmetic stops at the ends of that range.
class DateTime {
public:
    constexpr DateTime() = default;                                                        // 0001-01-01 00:00:00
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);  // throws if there is none

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime Now();  // local time
    static DateTime FromUnixTimeLocal(int64_t seconds);
    // Strict parsing by a pattern of yyyy, MM, dd, HH, mm, ss and literal characters.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const { return GetTimeOfDay().GetHours(); }
    int GetMinute() const { return GetTimeOfDay().GetMinutes(); }
    int GetSecond() const { return GetTimeOfDay().GetSeconds(); }
    TimeSpan GetTimeOfDay() const;
    DateTime GetDate() const;  // midnight of the same day

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

    // Understands yyyy, yy, MMMM, MMM, MM, M, dd, d, HH, H, mm, m, ss and s.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

private:
    int64_t milliseconds = 0;  // since 0001-01-01
};
