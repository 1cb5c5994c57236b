/*
 * Registers the station builder AI, which describes no fields of its own.
 */
#include "Engine/Factions/AI/Types/FactionAIStationBuilder.h"

DESCRIBE(FactionAIStationBuilder) {}
