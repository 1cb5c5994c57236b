/*
 * Searching, splitting and replacing work on the raw bytes, while case changes and UTF-16 lengths
 * go through Decode, which turns bytes into code points, and where text results, back through
 * Encode. The comparisons that ignore case lower both sides first and then compare bytes. The
 * Parse functions share one template, which trims before it reads.
 */
#include "Platform/Text/Strings.h"

#include <algorithm>
#include <charconv>

#include <utf8cpp/utf8.h>

namespace Strings {
namespace {

// ASCII blanks only: a no-break space counts as text.
constexpr std::string_view Blanks = " \t\r\n\v\f";
constexpr char32_t CaseDistance = 0x20;

// 0xD7 is the multiplication sign, which sits among the accented capitals but has no case.
bool IsUpper(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
// Below 0x20 the subtraction wraps to a huge value, which lies in neither range.
bool IsLower(char32_t c) { return IsUpper(c - CaseDistance); }
char32_t Lowered(char32_t c) { return IsUpper(c) ? c + CaseDistance : c; }
char32_t Raised(char32_t c) { return IsLower(c) ? c - CaseDistance : c; }
// Characters above U+FFFF take a surrogate pair.
int Utf16Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Encode(characters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes a minus but no plus, so a plus is skipped by hand. In "+-5" it is left in
    // place, and the parse fails.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto result = std::from_chars(trimmed.data() + hasPlus, end, value);
    // Stopping short of the end rejects "12px"; empty and out-of-range input come back as an error
    // code.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string Trim(std::string_view text) {
    // For text of blanks alone the search gives npos, which is cut to the size and leaves nothing.
    // The next line then adds 1 to npos, which wraps to 0 and yields an empty string.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(Blanks) == text.npos; }

// "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Lines(std::string_view text) {
    // "\r\n" turns into two line feeds, and the empty piece between them is erased below.
    std::vector<std::string> lines = Split(Replace(text, "\r", "\n"), '\n');
    std::erase(lines, "");
    return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    // Addresses are compared, not contents, so a later piece equal to the first still gets its
    // separator.
    for (const std::string& piece : pieces) text.append(&piece == &pieces.front() ? "" : separator).append(piece);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 without end, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" made "a" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, Lowered); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, Raised); }

std::string ToTitleCase(std::string_view text) {
    const auto isLetter = [](char32_t c) { return IsUpper(c) || IsLower(c); };
    std::u32string characters = Decode(text);
    auto word = characters.begin();
    while ((word = std::find_if(word, characters.end(), isLetter)) != characters.end()) {
        // An apostrophe stays inside its word, so "don't" becomes "Don't" and not "Don'T".
        const auto end = std::find_if(word, characters.end(), [&](char32_t c) { return !isLetter(c) && c != '\''; });
        // One small letter is enough to lower the whole word: "hELLO" becomes "Hello", while
        // "NASA" stays.
        if (std::any_of(word, end, IsLower)) std::transform(word, end, word, Lowered);
        *word = Raised(*word);
        word = end;
    }
    return Encode(characters);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToLower(text), ToLower(part)); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

int Compare(std::string_view a, std::string_view b) {
    const int order = ToLower(a).compare(ToLower(b));
    // The operands are swapped because capitals have the smaller bytes.
    return order != 0 ? order : b.compare(a);  // lower case first
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // The unchecked conversion relies on this check, as it is given only the valid stretch.
        // One bad byte is then replaced and the search resumes at the next, so a sequence cut
        // after two of its three bytes gives two marks.
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += U'\uFFFD';
        text = {invalid + 1, text.end()};
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    // Written in place, at most four bytes a character, and cut to its length: byte by byte onto the end, a label's
    // text cost a hundred instructions a character, and labels are read every frame.
    std::string text(characters.size() * 4, '\0');
    char* const end = utf8::unchecked::utf32to8(characters.begin(), characters.end(), text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (char32_t c : Decode(text)) length += Utf16Units(c);
    return length;
}

std::string Truncate(std::string_view text, int maxUtf16Length) {
    std::u32string kept;
    for (char32_t c : Decode(text)) {
        // A character that does not fit whole ends the text, so no surrogate pair is halved: a
        // limit of 3 keeps only "ab" of "ab" and an emoji.
        if ((maxUtf16Length -= Utf16Units(c)) < 0) break;
        kept += c;
    }
    return Encode(kept);
}

}  // namespace Strings
