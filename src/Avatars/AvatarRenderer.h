#pragma once

#include "Platform/Scene/Component.h"

class AvatarLayerType;
class Image;
class Person;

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

// Shows a person's portrait, drawing it anew only for a different person.
class AvatarRendererWrapper : public Component {
    COMPONENT(AvatarRendererWrapper, Component)

public:
    Ref<AvatarRenderer> avatarRenderer;

    void SetPerson(Ref<Person> value);
    // The portrait of a screen's person: shown with that person's face, or hidden when there is nobody.
    void ShowPerson(Ref<Person> value);

private:
    Ref<Person> person;
};
