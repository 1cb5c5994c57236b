/*
 * Gives the component an empty description; its behaviour comes from FactionAIBase.
 */
#include "Engine/Factions/AI/Types/FactionAIExplorer.h"

DESCRIBE(FactionAIExplorer) {}
