#pragma once

#include <vector>

#include "Platform/Scene/Ref.h"

class Faction;

// Why a war was declared: no reason given, an attack, or hostility.
enum class FactionWarMotivation { NoneSpecified = -1, UnderAttack = 100, Hostility = 200 };

// The start of a war: who declares it on whom, and which friends each side asked and won.
struct FactionWarDeclaration {
    double TimeOfDeclaration = 0;
    Ref<Faction> Aggressor;
    Ref<Faction> Defender;
    FactionWarMotivation WarMotivation = FactionWarMotivation::NoneSpecified;
    std::vector<Ref<Faction>> AggressorFactionsRequestedToJoin;
    std::vector<Ref<Faction>> AggressorFactionsJoined;
    std::vector<Ref<Faction>> DefenderFactionsRequestedToJoin;
    std::vector<Ref<Faction>> DefenderFactionsJoined;

    std::vector<Ref<Faction>> GetAggressorsDeclinedToJoin() const;
    std::vector<Ref<Faction>> GetDefendersDeclinedToJoin() const;
    void Validate() const;  // logs what is inconsistent
};
