#pragma once

#include <unordered_map>
#include <vector>

#include "Platform/Scene/Component.h"

class AvatarGenerator;
class AvatarProfile;
class AvatarRenderer;
class AvatarResourceLoader;

// Whom a portrait shows: the same seed, profile and sex always give the same face.
struct AvatarSitter {
    int Seed = 0;
    Ref<AvatarProfile> Profile;  // none: a human profile drawn with the seed
    bool IsMale = true;
    AnyRef Owner;  // what the log names when the portrait cannot be drawn
};

// Turns a sitter into a portrait, the same one every time.
class AvatarController : public Component {
    COMPONENT(AvatarController, Component)

public:
    Ref<AvatarGenerator> avatarGenerator;
    Ref<AvatarResourceLoader> avatarResourceLoader;
    std::vector<Ref<AvatarProfile>> AllAvatarProfiles;
    std::vector<Ref<AvatarProfile>> HumanAvatarProfiles;
    std::vector<Ref<AvatarProfile>> HumanCleanAvatarProfiles;
    std::vector<Ref<AvatarProfile>> HumanPunkAvatarProfiles;

    void Init();
    Ref<AvatarProfile> GetAvatarProfileById(int id) const;
    void UpdateAvatarRenderer(AvatarRenderer& renderer, const AvatarSitter& sitter) const;

private:
    std::unordered_map<int, Ref<AvatarProfile>> avatarProfilesById;  // the first profile to claim an id keeps it
};
