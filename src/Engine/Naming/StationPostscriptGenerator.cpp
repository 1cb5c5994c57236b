/*
 * Writes the wrapped index in base 26 with A as zero, so 27, being 1 * 26 + 1, gives BB.
 */
#include "Engine/Naming/StationPostscriptGenerator.h"

#include "Math/Maths.h"

std::string StationPostscriptGenerator::GetName(int stationTypeIndex) {
    constexpr int Letters = 26;
    const int number = Maths::WrapValue(stationTypeIndex, 0, Letters * Letters);
    std::string name;
    if (number >= Letters) name += static_cast<char>('A' + number / Letters);
    return name + static_cast<char>('A' + number % Letters);
}
