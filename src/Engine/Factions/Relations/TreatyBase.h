#pragma once

#include <optional>

#include "Platform/Scene/Ref.h"

class Faction;

// The kinds of agreement that two factions can make.
enum class TreatyType { SensorGridSharing = 0, NonAggressionPact = 1, DefensivePact = 2 };

// An agreement between two factions.
class TreatyBase {
public:
    int UniqueId = 0;
    Ref<Faction> FirstFaction;
    Ref<Faction> OtherFaction;
    std::optional<double> EndTime;  // scenario time; none: open-ended
    TreatyType treatyType = TreatyType::SensorGridSharing;

    virtual ~TreatyBase() = default;
    virtual void Init() {}
    virtual void OnSigned() {}
};
