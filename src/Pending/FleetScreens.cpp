// Neutral bodies of operations that are declared and not yet written.


#include "UI/Screens/Fleets/FleetsScreen.h"
#include "UI/Screens/Orders/FleetsHelper.h"
#include "UI/Screens/Orders/OrdersScreen.h"

