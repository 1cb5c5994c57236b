#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Common/DateTime.h"
#include "Common/Enum.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

// One value for Format: a number, a text, an enumeration, an object (its name), a vector, a date, an optional, or
// anything with a ToString().
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& argument) : FormatArgument(Held{}, Hold(argument)) {}
    FormatArgument(const FormatArgument& other);
    FormatArgument(FormatArgument&& other) noexcept;
    FormatArgument& operator=(const FormatArgument& other);
    FormatArgument& operator=(FormatArgument&& other) noexcept;
    ~FormatArgument();

    std::string ToString(std::string_view style) const;

private:
    // The value is made and destroyed out of line, so that a file that formats does not compile the variant's
    // operations: the template only picks what is held.
    struct Held {};
    FormatArgument(Held, std::string text);
    FormatArgument(Held, int64_t number);
    FormatArgument(Held, float number);
    FormatArgument(Held, double number);
    FormatArgument(Held, DateTime date);
    FormatArgument(Held, FormatArgument&& other);

    template <class T>
    static auto Hold(const T& argument) {
        if constexpr (std::is_same_v<T, bool>)
            return std::string(argument ? "True" : "False");
        else if constexpr (std::is_same_v<T, char>)
            return std::string(1, argument);
        else if constexpr (std::is_integral_v<T>)
            return static_cast<int64_t>(argument);
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, DateTime>)
            return argument;
        else if constexpr (NamedEnum<T>)
            return std::string(EnumName(argument));
        else if constexpr (std::is_enum_v<T>)
            return static_cast<int64_t>(argument);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(argument));
        else if constexpr (requires { argument.has_value(); })
            return argument ? FormatArgument(*argument) : FormatArgument("");
        else if constexpr (requires { argument.ToString(); })
            return std::string(argument.ToString());
        else
            return TextOf(argument);
    }

    static std::string TextOf(const Object& object) { return object.GetDebugName(); }
    static std::string TextOf(const Object* object);
    static std::string TextOf(const AnyRef& ref) { return TextOf(ref.GetUntyped()); }
    static std::string TextOf(const std::exception& error) { return error.what(); }
    static std::string TextOf(Vector2 vector);
    static std::string TextOf(Vector3 vector);

    std::variant<int64_t, float, double, DateTime, std::string> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills "{0}", "{1:N2}" and "{}" (the next argument); "{{" and "}}" are braces. Anything else in braces is kept.
// Number styles, with ties rounded to even:
//   N2 1,234.50   F1 1234.5   P0 25%   D3 007   X2 0A   and pictures such as "0.0", "000", "0.##" and "#,#0.00"
// A date takes the patterns of DateTime::ToString.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

std::string FormatNumber(double value, std::string_view style);
