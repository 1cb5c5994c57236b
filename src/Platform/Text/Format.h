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
    FormatArgument(const T& argument) {
        if constexpr (std::is_same_v<T, bool>)
            Set(std::string(argument ? "True" : "False"));
        else if constexpr (std::is_same_v<T, char>)
            Set(std::string(1, argument));
        else if constexpr (std::is_integral_v<T>)
            Set(static_cast<int64_t>(argument));
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, DateTime>)
            Set(argument);
        else if constexpr (NamedEnum<T>)
            Set(EnumName(argument));
        else if constexpr (std::is_enum_v<T>)
            Set(static_cast<int64_t>(argument));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            Set(std::string(std::string_view(argument)));
        else if constexpr (requires { argument.has_value(); })
            *this = argument ? FormatArgument(*argument) : FormatArgument("");
        else if constexpr (requires { argument.ToString(); })
            Set(argument.ToString());
        else
            Set(TextOf(argument));
    }
    // Out of line, like the setters, so that a file that formats does not compile the variant's operations.
    FormatArgument(const FormatArgument& other);
    FormatArgument(FormatArgument&& other) noexcept;
    FormatArgument& operator=(const FormatArgument& other);
    FormatArgument& operator=(FormatArgument&& other) noexcept;
    ~FormatArgument();

    std::string ToString(std::string_view style) const;

private:
    void Set(std::string text);
    void Set(int64_t number);
    void Set(float number);
    void Set(double number);
    void Set(DateTime date);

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
