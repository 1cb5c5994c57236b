// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Docked/CurrentUnitUI.h"
#include "UI/Screens/Docked/DockFacilitiesUI.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/Screens/Hypersleep/HypersleepScreen.h"

