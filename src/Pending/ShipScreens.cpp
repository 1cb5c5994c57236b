// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Variants/CreateUnitVariantComponentsScreen.h"

DESCRIBE(CreateUnitVariantComponentsScreen) {}
