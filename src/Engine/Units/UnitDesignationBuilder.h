#pragma once

#include <string>

class RandomGenerator;

// Turns a seed into the call sign of a unit ("KT4-BQ07", "KT4") or a fleet ("Kilo-Tango-Four", "KT-4").
namespace UnitDesignationBuilder {

void CalculateUnitDesignation(int seed, std::string& designation, std::string& shortDesignation);
void CalculateFleetDesignation(int seed, std::string& designation, std::string& shortDesignation);

char RandomChar();
char RandomNumeral();
char RandomAlphabet(RandomGenerator& generator);
char RandomNumeral(RandomGenerator& generator);

}  // namespace UnitDesignationBuilder
