/*
 * Runs the base screen's awake first and then calls Generate on whichever of the two option
 * generators is set, so a layout may leave either one out.
 */
#include "UI/Screens/Test/GodModeScreen.h"

#include "UI/Screens/Test/MoveCurrentUnit/MoveOptionsGenerator.h"
#include "UI/Screens/Test/Timescale/TimescaleOptionsGenerator.h"

DESCRIBE(GodModeScreen) { schema.Fields(FIELD(MoveCurrentUnitOptionsGenerator), FIELD(timescaleOptionsGenerator)); }
DESCRIBE(LaunchGodModeScreenButton) {}
DESCRIBE(GeneralOptions) {}

void GodModeScreen::awake() {
    EngineScreen::awake();
    if (MoveCurrentUnitOptionsGenerator) MoveCurrentUnitOptionsGenerator->Generate();
    if (timescaleOptionsGenerator) timescaleOptionsGenerator->Generate();
}
