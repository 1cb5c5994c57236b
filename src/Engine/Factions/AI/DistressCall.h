#pragma once

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Faction;
class Fleet;
class Sector;
class Unit;

// A fleet's call for help, as heard by one faction. War fleets come to the rescue, scavengers for the wreck.
struct DistressCall {
    Ref<Unit> SenderUnit;
    Ref<Faction> SenderFaction;
    Ref<Fleet> SenderGroup;
    float TimeOfCall = 0;  // engine time
    Ref<Sector> sector;
    Vector3 SectorPosition;
    Ref<Faction> AttackingFaction;
};
