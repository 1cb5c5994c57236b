#include "Avatars/AvatarRenderer.h"

#include <algorithm>

#include "Avatars/AvatarAsset.h"
#include "Avatars/AvatarController.h"
#include "Avatars/AvatarGenerator.h"
#include "Engine/Application/GameController.h"
#include "Engine/People/Person.h"
#include "Platform/Widgets/Image.h"

DESCRIBE(AvatarRenderLayer) { schema.Fields(REQUIRED(avatarLayerType)); }
DESCRIBE(AvatarRenderer) {}
DESCRIBE(AvatarRendererWrapper) { schema.Fields(REQUIRED(avatarRenderer)); }

Ref<Image> AvatarRenderLayer::GetImage() const { return GetComponent<Image>(); }

void AvatarRenderer::SetAvatar(const AvatarData& avatarData) {
    for (const Ref<AvatarRenderLayer>& layer : GetComponentsInChildren<AvatarRenderLayer>()) {
        const auto asset = std::ranges::find(avatarData.DataItems, layer->avatarLayerType, &AvatarAsset::LayerType);
        Image& image = *layer->GetImage();
        image.SetEnabled(asset != avatarData.DataItems.end());
        if (!image.IsEnabled()) continue;
        image.SetSprite(asset->sprite);
        if (const auto channel = asset->LayerType->ColourChannel) image.SetColour(avatarData.GetColour(*channel));
    }
}

void AvatarRendererWrapper::ShowPerson(Ref<Person> value) {
    GetObject().SetActive(static_cast<bool>(value));
    SetPerson(std::move(value));
}

void AvatarRendererWrapper::SetPerson(Ref<Person> value) {
    if (std::exchange(person, value) == value) return;
    if (person)
        GameController::Instance()->avatarController->UpdateAvatarRenderer(*avatarRenderer, *person);
    else
        avatarRenderer->GetObject().SetActive(false);
}
