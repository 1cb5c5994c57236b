#pragma once

#include "Platform/Scene/Component.h"

class PilotRank;

// How many of a faction's pilots may hold one rank.
struct PilotRankingSystemRank {
    RECORD(PilotRankingSystemRank);

    Ref<PilotRank> Rank;
    int RequiredPilotCount = 0;  // when positive, one holder per this many pilots
    int MinNumber = 0;
    int MaxNumber = 99999;
};

// A ladder of ranks, lowest first.
class PilotRankingSystem : public Component {
    COMPONENT(PilotRankingSystem, Component)

public:
    int UniqueId = -1;
    std::string Name;
    std::vector<PilotRankingSystemRank> Ranks;
};
