/*
 * Describes the abstract job generator, which has no fields of its own.
 */
#include "Engine/Missions/MissionGenerator.h"

DESCRIBE(MissionGenerator) {}
