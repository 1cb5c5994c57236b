/*
 * Puts a generated face on the images below the renderer. Each marked image looks up the face's
 * picture for its own layer type, so the order of the face's pictures does not matter.
 */
#include "Avatars/AvatarRenderer.h"

#include <algorithm>

#include "Avatars/AvatarAsset.h"
#include "Avatars/AvatarGenerator.h"
#include "Platform/Widgets/Image.h"

DESCRIBE(AvatarRenderLayer) { schema.Fields(REQUIRED(avatarLayerType)); }
DESCRIBE(AvatarRenderer) {}

Ref<Image> AvatarRenderLayer::GetImage() const { return GetComponent<Image>(); }

void AvatarRenderer::SetAvatar(const AvatarData& avatarData) {
    for (const Ref<AvatarRenderLayer>& layer : GetComponentsInChildren<AvatarRenderLayer>()) {
        const auto asset = std::ranges::find(avatarData.DataItems, layer->avatarLayerType, &AvatarAsset::LayerType);
        Image& image = *layer->GetImage();
        // A layer that this face lacks is switched off, or it would still show the picture of an
        // earlier face.
        image.SetEnabled(asset != avatarData.DataItems.end());
        if (!image.IsEnabled()) continue;
        image.SetSprite(asset->sprite);
        // Without a channel the image keeps the colour it already has.
        if (const auto channel = asset->LayerType->ColourChannel) image.SetColour(avatarData.GetColour(*channel));
    }
}
