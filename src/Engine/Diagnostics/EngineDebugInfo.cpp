/*
 * The component's description body is empty, so no counter is listed in it.
 */
#include "Engine/Diagnostics/EngineDebugInfo.h"

DESCRIBE(EngineDebugInfo) {}
