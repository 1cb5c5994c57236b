/*
 * Refuses a new game by throwing, and seeds the world only after the base load.
 */
#include "Engine/Scenario/CustomScenarioWorld.h"

#include <stdexcept>

DESCRIBE(CustomScenarioWorld) {}

void CustomScenarioWorld::OnNewGame() { throw std::runtime_error("Not supported"); }

void CustomScenarioWorld::OnLoadGame() {
    WorldBase::OnLoadGame();
    SeedWorldOnNewGame();
    CanLoadLastSave = true;
}
