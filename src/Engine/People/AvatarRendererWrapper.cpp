/*
 * Puts a person's seed, avatar profile and sex through the shared avatar controller into a
 * renderer, and hides that renderer when the person is cleared.
 */
#include "Engine/People/AvatarRendererWrapper.h"

#include "Avatars/AvatarController.h"
#include "Avatars/AvatarRenderer.h"
#include "Engine/Application/GameController.h"
#include "Engine/People/Person.h"

DESCRIBE(AvatarRendererWrapper) { schema.Fields(REQUIRED(avatarRenderer)); }

void AvatarRendererWrapper::ShowPerson(Ref<Person> value) {
    GetObject().SetActive(static_cast<bool>(value));
    SetPerson(std::move(value));
}

void AvatarRendererWrapper::SetPerson(Ref<Person> value) {
    // Stores the new person and compares the old one with it in one step, so a repeated call
    // redraws nothing.
    if (std::exchange(person, value) == value) return;
    if (person)
        GameController::Instance()->avatarController->UpdateAvatarRenderer(
            *avatarRenderer,
            {.Seed = person->Seed, .Profile = person->avatarProfile, .IsMale = person->IsMale, .Owner = person});
    else
        avatarRenderer->GetObject().SetActive(false);
}
