/*
 * Describes the class without adding any fields of its own.
 */
#include "Engine/Scenario/WorldAdvanced.h"

DESCRIBE(WorldAdvanced) {}
