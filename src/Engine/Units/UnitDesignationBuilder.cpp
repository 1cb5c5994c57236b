/*
 * Derives call signs from a seed by drawing letters and digits in a fixed order. The same seed
 * gives the same result only while the number and order of draws stay unchanged.
 */
#include "Engine/Units/UnitDesignationBuilder.h"

#include "Engine/Application/GameController.h"
#include "Math/Random.h"

namespace UnitDesignationBuilder {
namespace {

constexpr int LetterCount = 26;
constexpr int NumeralCount = 10;

// Each "A" of the pattern becomes a letter and each "0" a digit.
std::string FillPattern(std::string pattern, RandomGenerator& generator) {
    // Other characters, such as the dash, are kept and use up no draw.
    for (char& character : pattern) {
        if (character == 'A')
            character = RandomAlphabet(generator);
        else if (character == '0')
            character = RandomNumeral(generator);
    }
    return pattern;
}

}  // namespace

void CalculateUnitDesignation(int seed, std::string& designation, std::string& shortDesignation) {
    RandomGenerator generator(seed);
    shortDesignation = FillPattern("AA0", generator);
    // Continues with the same generator, so the long form starts with the short one and adds fresh
    // characters.
    designation = shortDesignation + FillPattern("-AA00", generator);
}

void CalculateFleetDesignation(int seed, std::string& designation, std::string& shortDesignation) {
    const GameController& game = *GameController::Instance();
    RandomGenerator generator(seed);
    // Draws of 10, 19 and 4 give "Kilo-Tango-Four" and "KT-4". The name lists need at least 26 and
    // 10 entries.
    const std::string& first = game.NatoAlphabetTitleCase.at(generator.Next(LetterCount));
    const std::string& second = game.NatoAlphabetTitleCase.at(generator.Next(LetterCount));
    const int number = generator.Next(NumeralCount);
    designation = Format("{0}-{1}-{2}", first, second, game.CountNamesTitleCase.at(number));
    shortDesignation = Format("{0}{1}-{2}", first.front(), second.front(), number);
}

// Uses the shared generator, so unlike the seeded functions it is not repeatable from a
// designation's seed.
char RandomChar() { return RandomAlphabet(Random::Generator()); }

char RandomNumeral() { return RandomNumeral(Random::Generator()); }

char RandomAlphabet(RandomGenerator& generator) { return static_cast<char>('A' + generator.Next(LetterCount)); }

char RandomNumeral(RandomGenerator& generator) { return static_cast<char>('0' + generator.Next(NumeralCount)); }

}  // namespace UnitDesignationBuilder
