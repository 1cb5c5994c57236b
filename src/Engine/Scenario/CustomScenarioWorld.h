#pragma once

#include "Engine/Scenario/WorldBase.h"

// A scenario prepared as a saved game: it only starts from its file, which it loads and then seeds with whatever
// the file still asks for.
class CustomScenarioWorld : public WorldBase {
    COMPONENT(CustomScenarioWorld, WorldBase)

protected:
    void OnNewGame() override;
    void OnLoadGame() override;
};
