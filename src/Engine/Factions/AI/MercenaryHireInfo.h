#pragma once

#include "Platform/Scene/Ref.h"

class Faction;

// A mercenary's contract.
struct MercenaryHireInfo {
    Ref<Faction> HiringFaction;
    double HireTimeExpiry = 0;  // scenario time
};
