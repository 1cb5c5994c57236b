/*
 * Registers the description as a field of the component's schema.
 */
#include "Engine/Sectors/UniverseSceneProfile.h"

DESCRIBE(UniverseSceneProfile) { schema.Fields(FIELD(Description)); }
