#pragma once

#include "Platform/Scene/Component.h"

// What a war does to opinions, and which friends are asked to join one.
class FactionWarDeclarationSettings : public Component {
    COMPONENT(FactionWarDeclarationSettings, Component)

public:
    float BaseOpinionChangeForWar = -0.3f;
    float OpinionChangeForJoiningFriendInWar = 0.1f;
    float OpinionChangeForDenyingRequestToJoinFriendInWar = -0.15f;
    double MinFactionRelationshipAgeToJoinWar = 1800;  // seconds
    int MaxFriendsAskedToJoinWar = 8;
    float RequestFriendMinOpinion = 0.04f;
    float RequestFriendRelationshipFactor = 5;
};
