#pragma once

#include "Platform/Scene/Component.h"

class Faction;

// Keeps a faction's relations in step with those of the other side, a few per frame.
class NeutralitySyncer {
public:
    void SyncFor(Faction& faction);

private:
    int currentFactionRelationIndex = -1;
};
