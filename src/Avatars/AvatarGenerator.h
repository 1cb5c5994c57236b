#pragma once

#include "Math/Random.h"
#include "Platform/Scene/Component.h"

class AvatarProfile;
struct AvatarData;

// Puts random portraits together.
class AvatarGenerator : public Component {
    COMPONENT(AvatarGenerator, Component)

public:
    std::shared_ptr<AvatarData> GenerateRandom(AvatarProfile& profile, bool isMale, RandomGenerator& random) const;
};
