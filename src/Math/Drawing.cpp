/*
 * Picks the two neighbouring colours around a value and blends them: with three colours, 0.75
 * gives position 1.5, halfway between the second and the third.
 */
#include "Math/Drawing.h"

#include <stdexcept>

#include "Math/Scalar.h"

Colour Drawing::MultiLevelColorLerp(std::span<const Colour> colours, float value) {
    if (colours.empty()) throw std::invalid_argument("A gradient needs at least one colour");
    // Written as a negation so that NaN also gives the first colour.
    if (!(value > 0)) return colours.front();
    const float position = static_cast<float>(colours.size() - 1) * value;
    const size_t index = ToInt(position);
    // Catches values of 1 and above, and a single colour, before the next index would run past the
    // end.
    if (index + 1 >= colours.size()) return colours.back();
    return Lerp(colours[index], colours[index + 1], position - static_cast<float>(index));
}
