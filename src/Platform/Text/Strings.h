#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. None depends on the locale; case means that of the Latin-1 letters.
namespace Strings {

std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);  // keeps empty pieces
std::vector<std::string> Lines(std::string_view text);                  // drops empty ones
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToTitleCase(std::string_view text);  // words in capitals are left alone
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Dictionary order, where case only breaks ties: negative, zero or positive.
int Compare(std::string_view a, std::string_view b);

// The whole text must be the number, surrounding blanks aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::u32string Decode(std::string_view text);  // invalid bytes become U+FFFD
std::string Encode(std::u32string_view characters);
int Utf16Length(std::string_view text);  // what limits on names count
std::string Truncate(std::string_view text, int maxUtf16Length);

}  // namespace Strings
