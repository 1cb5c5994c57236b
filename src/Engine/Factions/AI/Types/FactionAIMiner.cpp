/*
 * Registers the miner AI, which describes no fields of its own.
 */
#include "Engine/Factions/AI/Types/FactionAIMiner.h"

DESCRIBE(FactionAIMiner) {}
