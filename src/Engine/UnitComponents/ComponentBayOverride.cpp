#include "Engine/UnitComponents/ComponentBayOverride.h"

DESCRIBE(ComponentBayOverride) { schema.Fields(FIELD(componentClass)); }
