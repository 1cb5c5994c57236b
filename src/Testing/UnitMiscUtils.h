#pragma once

class Unit;

// Small changes to a unit for testing.
namespace UnitMiscUtils {

// Wrecks the engine and the power generator and drains the capacitor; what the unit lacks is skipped.
void ParalyseUnit(Unit& unit);

}  // namespace UnitMiscUtils
