/*
 * Draws a sitter's portrait: a generator seeded from the sitter picks a profile if none is given,
 * then goes on to make up the face, which the renderer shows. Init has to run first, since it
 * loads the pictures and fills the map that finds profiles by id.
 */
#include "Avatars/AvatarController.h"

#include "Avatars/AvatarGenerator.h"
#include "Avatars/AvatarProfile.h"
#include "Avatars/AvatarRenderer.h"
#include "Avatars/AvatarResourceLoader.h"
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
        if (!avatarProfilesById.try_emplace(profile->Id, profile).second)
            Log::Error("Duplicate avatar profile id \"{0}\" found", profile->Id);
    }
}

Ref<AvatarProfile> AvatarController::GetAvatarProfileById(int id) const {
    const auto found = avatarProfilesById.find(id);
    return found == avatarProfilesById.end() ? Ref<AvatarProfile>() : found->second;
}

void AvatarController::UpdateAvatarRenderer(AvatarRenderer& renderer, const AvatarSitter& sitter) const {
    try {
        RandomGenerator random(sitter.Seed);
        // The profile comes from the same generator as the face, so this choice must stay ahead of
        // GenerateRandom for a seed to keep its face.
        const Ref<AvatarProfile> profile =
            sitter.Profile ? sitter.Profile : CollectionExtensions::GetRandom(HumanAvatarProfiles, random);
        renderer.SetAvatar(avatarGenerator->GenerateRandom(profile, sitter.IsMale, random));
        renderer.GetObject().SetActive(true);
    } catch (const std::exception& error) {
        // Hiding the object keeps an earlier sitter's face from showing when this one fails, as
        // when GenerateRandom is given no profile.
        renderer.GetObject().SetActive(false);
        Log::Error("Error showing avatar for pilot {0}: {1}", sitter.Owner, error.what());
    }
}
