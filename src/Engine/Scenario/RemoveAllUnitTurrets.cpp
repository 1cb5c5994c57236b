/*
 * Registers a marker component, whose description is empty as it has no fields.
 */
#include "Engine/Scenario/RemoveAllUnitTurrets.h"

DESCRIBE(RemoveAllUnitTurrets) {}
