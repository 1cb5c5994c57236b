/*
 * Gives the component an empty description; its behaviour comes from FactionAIBase.
 */
#include "Engine/Factions/AI/Types/FactionAIEquipmentDealer.h"

DESCRIBE(FactionAIEquipmentDealer) {}
