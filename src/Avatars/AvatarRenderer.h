#pragma once

#include "Platform/Scene/Component.h"

class AvatarLayerType;
class Image;

struct AvatarData;

// Marks the image beside it as one layer of a portrait.
class AvatarRenderLayer : public Component {
    COMPONENT(AvatarRenderLayer, Component)

public:
    Ref<AvatarLayerType> avatarLayerType;

    Ref<Image> GetImage() const;
};

// Shows a face on the layers below it.
class AvatarRenderer : public Component {
    COMPONENT(AvatarRenderer, Component)

public:
    void SetAvatar(const AvatarData& avatarData);
};
