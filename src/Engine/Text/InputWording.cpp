/*
 * Copies a text in one pass, replacing each two-way wording by the half that suits the input.
 */
#include "Engine/Text/InputWording.h"

#include "Platform/Input/Input.h"

namespace InputWording {

std::string ForInput(std::string_view text, bool isTouch) {
    constexpr std::string_view Open = "{{", Between = "||", Close = "}}";
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0;;) {
        const std::size_t open = text.find(Open, at);
        // A missing mark hands npos on to the next search, so one test below covers all three.
        const std::size_t between = open == std::string_view::npos ? open : text.find(Between, open);
        const std::size_t close = between == std::string_view::npos ? between : text.find(Close, between);
        if (close == std::string_view::npos) return result.append(text.substr(at));  // a lone brace stays as it is
        result.append(text.substr(at, open - at));
        // In "{{press T||tap it}}" the marks are at 0, 9 and 17: touch takes 6 characters from 11,
        // the keyboard 7 from 2.
        if (isTouch)
            result.append(text.substr(between + Between.size(), close - between - Between.size()));
        else
            result.append(text.substr(open + Open.size(), between - open - Open.size()));
        at = close + Close.size();
    }
}

std::string ForInputInUse(std::string_view text) { return ForInput(text, Input::IsMobileDevice()); }

}  // namespace InputWording
