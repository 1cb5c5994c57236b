#pragma once

class Fleet;

// The top speed of a fleet's slowest ship, damage considered.
namespace AIGroupMinMoveSpeedCalculator {

float Calculate(const Fleet& fleet);

}  // namespace AIGroupMinMoveSpeedCalculator
