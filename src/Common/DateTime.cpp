/*
 * Keeps a date as whole milliseconds since midnight on 1 January of the year 1, and uses
 * std::chrono to turn them into calendar parts and back. Parts that do not form a date are
 * refused, while a sum that leaves the calendar is clamped to its ends. Parse and ToString both
 * take a pattern apart into runs of one repeated character, each run being a field or plain text.
 */
#include "Common/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

constexpr int64_t MillisecondsPerDay = 86'400'000;
constexpr int64_t LastMillisecond = 3'652'059 * MillisecondsPerDay - 1;  // the end of the year 9999
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

std::chrono::year_month_day CivilDay(int64_t milliseconds) {
    return FirstDay + std::chrono::days(milliseconds / MillisecondsPerDay);
}

// Removes the leading run of one repeated character from a pattern and returns it.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, since its first character is read. If it is a single run, the
    // search gives npos and substr takes all of it.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

std::string ZeroPadded(int value, size_t width) {
    const std::string digits = std::to_string(value);
    // The minimum keeps the unsigned subtraction from wrapping when the number is wider than the
    // field: 2024 in a width of 3 comes out whole.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double Limit = 1e17;
    TimeSpan span;
    // NaN leaves the span as it was constructed. The limit keeps infinities and huge values within
    // what llround can return, with room left for operator+ to add a date without overflow.
    if (!std::isnan(milliseconds)) span.milliseconds = std::llround(std::clamp(milliseconds, -Limit, Limit));
    return span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second)) throw std::out_of_range("There is no such date or time");
    const int64_t days = (std::chrono::sys_days(std::chrono::year(year) / month / day) - FirstDay).count();
    milliseconds = days * MillisecondsPerDay + ((hour * 60 + minute) * 60 + second) * 1000;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are checked first because chrono's month and day hold only small unsigned values
    // and its years go beyond 9999. The final ok() refuses days that the month lacks, such as 29
    // February 2023.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59) && (std::chrono::year(year) / month / day).ok();
}

DateTime DateTime::Now() { return FromUnixTimeLocal(std::time(nullptr)); }

DateTime DateTime::FromUnixTimeLocal(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    // The tm structure counts years from 1900 and months from 0. It may report a leap second as
    // 60, which the constructor would refuse, so that becomes 59.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // A letter's place here is its index in the parts below: 'M' is 1, the month, and 'm' is 4,
    // the minute. Parts that the pattern leaves out keep their defaults, midnight on 1 January of
    // the year 1.
    constexpr std::string_view Letters = "yMdHms";
    // Each character of the pattern stands for one of the text, so numbers need their leading
    // zeros: "dd" takes "05" but not "5".
    if (text.size() != pattern.size()) return std::nullopt;

    std::array parts = {1, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::string_view field = text.substr(0, run.size());
        text.remove_prefix(run.size());
        const size_t part = Letters.find(run[0]);
        if (part == std::string_view::npos) {
            if (field != run) return std::nullopt;
        } else {
            // Checked before stoi, which would accept a sign or a leading space.
            if (field.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
            parts[part] = std::stoi(std::string(field));
        }
    }
    const auto [year, month, day, hour, minute, second] = parts;
    // The constructor would throw on the same parts; here 30 February gives no value instead.
    if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::GetYear() const { return static_cast<int>(CivilDay(milliseconds).year()); }
int DateTime::GetMonth() const { return static_cast<int>(static_cast<unsigned>(CivilDay(milliseconds).month())); }
int DateTime::GetDay() const { return static_cast<int>(static_cast<unsigned>(CivilDay(milliseconds).day())); }
TimeSpan DateTime::GetTimeOfDay() const { return *this - GetDate(); }

DateTime DateTime::GetDate() const {
    DateTime midnight;
    // The remainder is the time of day: 90,000,000 is 01:00 on the second day, and dropping
    // 3,600,000 leaves 86,400,000.
    midnight.milliseconds = milliseconds - milliseconds % MillisecondsPerDay;
    return midnight;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Because of the clamp, adding a span and then taking it away need not give back the same date
    // near either end.
    sum.milliseconds = std::clamp<int64_t>(milliseconds + span.GetTotalMilliseconds(), 0, LastMillisecond);
    return sum;
}

TimeSpan DateTime::operator-(DateTime earlier) const {
    // Negative if the other date is in fact the later one. Differences within the calendar stay
    // far below 2^53, so the double holds them exactly.
    return TimeSpan::FromMilliseconds(static_cast<double>(milliseconds - earlier.milliseconds));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const size_t width = run.size();
        switch (run[0]) {
            // One or two letters give the year within its century, so 2024 is "24" for "yy"; more
            // give the whole year, padded to the width.
            case 'y': text += ZeroPadded(width <= 2 ? GetYear() % 100 : GetYear(), width); break;
            case 'M':
                // The width picks the form: March is "3", "03", "Mar" or, from four letters on,
                // "March". Parse reads only digits, so it does not take the names.
                if (width <= 2)
                    text += ZeroPadded(GetMonth(), width);
                else
                    text += MonthNames[GetMonth() - 1].substr(0, width == 3 ? 3 : std::string_view::npos);
                break;
            case 'd': text += ZeroPadded(GetDay(), width); break;
            case 'H': text += ZeroPadded(GetHour(), width); break;
            case 'm': text += ZeroPadded(GetMinute(), width); break;
            case 's': text += ZeroPadded(GetSecond(), width); break;
            // Separators and unknown letters are copied as they stand, just as Parse expects them
            // unchanged in its text.
            default: text += run;
        }
    }
    return text;
}
