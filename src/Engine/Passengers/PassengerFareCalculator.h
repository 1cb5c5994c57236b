#pragma once

class PassengerFareSettings;
class Unit;

// Prices a trip by its length, the head count, how dangerous the destination is, and luck.
namespace PassengerFareCalculator {

int CalculateFare(Unit& source, Unit& destination, int passengerCount, const PassengerFareSettings& settings);

}  // namespace PassengerFareCalculator
