/*
 * Registers the backdrop parameters as this component's one described field.
 */
#include "Engine/Sectors/CustomSectorAppearance.h"

DESCRIBE(CustomSectorAppearance) { schema.Fields(FIELD(spaceConstructorParams)); }
