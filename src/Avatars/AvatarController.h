#pragma once

#include "Engine/Core/Registry.h"
#include "Platform/Scene/Component.h"

class AvatarGenerator;
class AvatarProfile;
class AvatarRenderer;
class AvatarResourceLoader;
class Person;

// Turns a person into a portrait, the same one every time.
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
    Ref<AvatarProfile> GetAvatarProfileById(int id) const { return avatarProfilesById.Find(id); }
    void UpdateAvatarRenderer(AvatarRenderer& renderer, Person& person) const;

private:
    Registry<AvatarProfile> avatarProfilesById;
};
