#include "Avatars/AvatarController.h"

#include "Avatars/AvatarGenerator.h"
#include "Avatars/AvatarProfile.h"
#include "Avatars/AvatarRenderer.h"
#include "Avatars/AvatarResourceLoader.h"
#include "Engine/People/Person.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(AvatarController) {
    schema.Fields(REQUIRED(avatarGenerator), REQUIRED(avatarResourceLoader), FIELD(AllAvatarProfiles),
                  FIELD(HumanAvatarProfiles), FIELD(HumanCleanAvatarProfiles), FIELD(HumanPunkAvatarProfiles));
}

void AvatarController::Init() {
    avatarResourceLoader->Load();
    if (AllAvatarProfiles.empty()) Log::Error("No avatar profiles found");
    for (const Ref<AvatarProfile>& profile : AllAvatarProfiles) {
        if (!avatarProfilesById.Add(profile->Id, profile))
            Log::Error("Duplicate avatar profile id \"{0}\" found", profile->Id);
    }
}

void AvatarController::UpdateAvatarRenderer(AvatarRenderer& renderer, Person& person) const {
    try {
        RandomGenerator random(person.Seed);
        const Ref<AvatarProfile> profile =
            person.avatarProfile ? person.avatarProfile : CollectionExtensions::GetRandom(HumanAvatarProfiles, random);
        renderer.SetAvatar(avatarGenerator->GenerateRandom(profile, person.IsMale, random));
        renderer.GetObject().SetActive(true);
    } catch (const std::exception& error) {
        renderer.GetObject().SetActive(false);
        Log::Error("Error showing avatar for pilot {0}: {1}", person, error.what());
    }
}
