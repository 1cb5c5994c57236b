/*
 * Puts a space before inner capitals.
 */
#include "Engine/Text/TextUtils.h"

std::string TextUtils::FromTitleCase(std::string_view text) {
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only A to Z count; "AIShip" gives "A I Ship".
        const bool isInnerCapital = i > 0 && i + 1 < text.size() && text[i] >= 'A' && text[i] <= 'Z';
        if (isInnerCapital) words += ' ';
        words += text[i];
    }
    return words;
}
