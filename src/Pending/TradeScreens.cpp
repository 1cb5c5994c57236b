// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Cargo/UnitCargoScreen.h"

DESCRIBE(UnitCargoScreen) {}
