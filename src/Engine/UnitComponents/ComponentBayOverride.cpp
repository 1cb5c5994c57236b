/*
 * Lists the override's single schema field, the replacement equipment class.
 */
#include "Engine/UnitComponents/ComponentBayOverride.h"

#include "Engine/UnitComponents/ComponentClass.h"

DESCRIBE(ComponentBayOverride) { schema.Fields(FIELD(componentClass)); }
