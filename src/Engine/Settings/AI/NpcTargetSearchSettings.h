/*
 * Holds the amounts that make up a target's score, the distances that go with them, and the two
 * thresholds the result is held against. Bonuses are positive and penalties are stored as negative
 * numbers, so both kinds are meant to be added.
 */
#pragma once

#include "Platform/Scene/Component.h"

// The score terms and thresholds of an NPC pilot's target search.
class NpcTargetSearchSettings : public Component {
    COMPONENT(NpcTargetSearchSettings, Component)

public:
    float AITargetSearchInFrontScore = 4;
    float AITargetSearchExistingScore = 2;
    float AITargetSearchDistanceScore = 5;
    float AITargetSearchPositiveDistanceScore = 5;
    // The minus sign is part of the value: adding it to a score of 20 leaves 5, while subtracting
    // it would give 35.
    float AITargetSearchNegativeDistanceScore = -15;
    float AITargetSearchNegativeScoreLowerDistance = 500;
    // Keep this above AITargetSearchNegativeScoreLowerDistance. The defaults span 3500 units, from
    // 500 to 4000.
    float AITargetSearchNegativeScoreUpperDistance = 4000;
    float AITargetSearchTurretScore = 2.5f;
    float AITargetSearchArmedScore = 5;
    float AITargetSearchArmedPilottedScore = 5;
    float AITargetSearchClassScore = 0.5f;
    float AITargetSearchRecentAttacksBaseScore = 5;
    float AITargetSearchAttackingFleetScore = 5;
    float AITargetSearchAttackingFactionScore = 5;
    float AITargetSearchScoreRandomness = 2;
    // Stored negative like AITargetSearchNegativeDistanceScore, so it too lowers a score by being
    // added.
    float AITargetSearchLowCombatRatingNegativeScore = -9;
    float InterceptTargetScoreThreshold = 60;
    // Lower than the intercept threshold: a score of 40 lies above this one but below the 60 for
    // intercepting.
    float AttackTargetScoreThreshold = 20;
};
