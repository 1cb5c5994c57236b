/*
 * Fills the braces of a pattern with arguments and writes numbers by short codes or digit
 * pictures. FormatList walks the pattern and hands what stands in braces to FillFormatField, which
 * finds the argument and asks it for its text. A number with a style goes on to FormatNumber,
 * where hexadecimal is written directly and the other styles become a NumberPicture for
 * PaintNumber to draw.
 */
#include "Platform/Text/Format.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Text/Strings.h"

namespace {

// How a number is to look, whichever way its style was spelled. Prefix and suffix may be views
// into the style, so a picture must not outlive it.
struct NumberPicture {
    int MinWholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
    std::string_view Prefix = "";
    std::string_view Suffix = "";
};

// In "$#,##0.0#" the whole part is "#,##0" and the decimals are "0#": at least one whole digit,
// one to two decimals, grouped, behind a "$". 1234.5 then reads "$1,234.5".
NumberPicture ReadNumberPicture(std::string_view style) {
    const size_t first = std::min(style.find_first_of("0#."), style.size());
    // Without a 0 or # the search gives npos, which the + 1 wraps to 0; max keeps the end from
    // falling before the start.
    const size_t end = std::max(first, style.find_last_of("0#") + 1);
    const std::string_view digits = style.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.MinWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .MinDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .MaxDecimals = static_cast<int>(decimals.size()),
            .Grouped = whole.find(',') != std::string_view::npos,
            .Prefix = style.substr(0, first),
            .Suffix = style.substr(end)};
}

// The style must not be empty, as its first character is read; FormatNumber deals with an empty
// one before.
NumberPicture ReadNumberStyle(std::string_view style) {
    const std::optional<int> precision = Strings::ParseInt(style.substr(1));
    if (style.size() > 1 && !precision) return ReadNumberPicture(style);
    const int decimals = precision.value_or(2);
    switch (std::toupper(style[0])) {
        case 'N': return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true};
        case 'F': return {.MinDecimals = decimals, .MaxDecimals = decimals};
        case 'P': return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true, .Suffix = "%"};
        case 'D': return {.MinWholeDigits = precision.value_or(1)};
        // A picture such as "00" arrives here, since its tail reads as a precision.
        default: return ReadNumberPicture(style);
    }
}

std::string PaintNumber(double value, const NumberPicture& picture) {
    // The sign in the suffix asks for the scaling, so "P0" and "0%" both turn 0.25 into "25%".
    if (picture.Suffix.find('%') != std::string_view::npos) value *= 100;
    const std::string digits = fmt::format("{:.{}f}", std::abs(value), picture.MaxDecimals);
    // Judged on the rounded digits, so that -0.004 with two decimals reads "0.00" and not "-0.00".
    const bool negative = value < 0 && digits.find_first_of("123456789") != std::string::npos;

    std::string whole = digits.substr(0, digits.find('.'));
    std::string decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    while (std::ssize(decimals) > picture.MinDecimals && decimals.back() == '0') decimals.pop_back();
    // Padding comes before grouping, so "0,000" turns 42 into "0,042".
    if (std::ssize(whole) < picture.MinWholeDigits) whole.insert(0, picture.MinWholeDigits - whole.size(), '0');
    if (picture.Grouped)
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");

    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", picture.Prefix, whole, decimals.empty() ? "" : ".",
                       decimals, picture.Suffix);
}

// The text for the inside of one pair of braces, or none if that names no argument.
std::optional<std::string> FillFormatField(std::string_view field, std::initializer_list<FormatArgument> arguments,
                                           int& nextIndex) {
    const std::string_view position = field.substr(0, field.find(':'));
    // Only an empty position moves the counter: in "{1} {}" the second field still takes the first
    // argument.
    const std::optional<int> index = position.empty() ? nextIndex++ : Strings::ParseInt(position);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return arguments.begin()[*index].ToString(field.substr(std::min(position.size() + 1, field.size())));
}

}  // namespace

std::string FormatNumber(double value, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (style.empty()) return fmt::format("{}", value);
    if (style[0] == 'X' || style[0] == 'x') {
        const int width = Strings::ParseInt(style.substr(1)).value_or(1);
        // Only the low 32 bits are written. With "X4", 255 becomes "00FF".
        const std::string hex = fmt::format("{:0{}x}", static_cast<uint32_t>(ToInt64(value)), width);
        return style[0] == 'X' ? Strings::ToUpper(hex) : hex;
    }
    return PaintNumber(value, ReadNumberStyle(style));
}

FormatArgument::FormatArgument(const FormatArgument& other) = default;
FormatArgument::FormatArgument(FormatArgument&& other) noexcept = default;
FormatArgument& FormatArgument::operator=(const FormatArgument& other) = default;
FormatArgument& FormatArgument::operator=(FormatArgument&& other) noexcept = default;
FormatArgument::~FormatArgument() = default;

FormatArgument::FormatArgument(Held, std::string text) : value(std::in_place_type<std::string>, std::move(text)) {}
FormatArgument::FormatArgument(Held, int64_t number) : value(std::in_place_type<int64_t>, number) {}
FormatArgument::FormatArgument(Held, float number) : value(std::in_place_type<float>, number) {}
FormatArgument::FormatArgument(Held, double number) : value(std::in_place_type<double>, number) {}
FormatArgument::FormatArgument(Held, DateTime date) : value(std::in_place_type<DateTime>, date) {}
FormatArgument::FormatArgument(Held, FormatArgument&& other) : value(std::move(other.value)) {}

// Held text ignores the style. Without a style a float is printed in its own type, as 0.1f widened
// to double would read 0.10000000149011612.
std::string FormatArgument::ToString(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, DateTime>)
                return style.empty() ? held.ToString() : held.ToString(style);
            else
                return style.empty() ? fmt::format("{}", held) : FormatNumber(static_cast<double>(held), style);
        },
        value);
}

std::string FormatArgument::TextOf(const Object* object) { return object ? object->GetDebugName() : "null"; }
std::string FormatArgument::TextOf(Vector2 vector) { return Format("({:F2}, {:F2})", vector.x, vector.y); }
std::string FormatArgument::TextOf(Vector3 vector) {
    return Format("({:F2}, {:F2}, {:F2})", vector.x, vector.y, vector.z);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    int nextIndex = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        // Tested before a field is looked for, so "{{0}}" comes out as "{0}" and takes no
        // argument.
        const bool doubled = at + 1 < pattern.size() && pattern[at + 1] == character;
        if ((character == '{' || character == '}') && doubled) {
            ++at;
        } else if (const size_t close = character == '{' ? pattern.find('}', at) : pattern.npos;
                   close != pattern.npos) {
            // The filled text is not scanned again, so braces inside an argument stay as they are.
            // When nothing is filled, the brace is copied and the scan goes on right behind it:
            // "{9}" with one argument stays "{9}".
            if (const auto filled = FillFormatField(pattern.substr(at + 1, close - at - 1), arguments, nextIndex)) {
                text += *filled;
                at = close;
                continue;
            }
        }
        text += character;
    }
    return text;
}
