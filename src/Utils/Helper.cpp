/*
 * Stateless text and number conversions; a count of 0 or -1 takes the plural too.
 */
#include "Utils/Helper.h"

#include <cmath>

std::string Helper::Pluralise(std::string_view word, int count) { return std::string(word) + (count == 1 ? "" : "s"); }

float Helper::ToRoundedInteger(float value, float rounding) { return std::trunc(value / rounding) * rounding; }
