#pragma once

#include <span>
#include <string>

#include "Platform/Scene/Ref.h"

class UnitClass;

// Lists unit classes with their counts, a line each, toughest first.
namespace UnitClassListFormatter {

void FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses, int startIndex = 0,
                bool excludeCountForSingleItems = true, bool colorEncoding = false);

}  // namespace UnitClassListFormatter
