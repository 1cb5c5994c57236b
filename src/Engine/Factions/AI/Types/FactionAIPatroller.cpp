/*
 * Logs an error when a new game sets up this AI.
 */
#include "Engine/Factions/AI/Types/FactionAIPatroller.h"

DESCRIBE(FactionAIPatroller) {}

void FactionAIPatroller::OnNewGameExtra() { Log::Error("This faction AI type (patroller) is obsolete"); }
