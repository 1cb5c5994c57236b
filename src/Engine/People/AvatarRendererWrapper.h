#pragma once

#include "Platform/Scene/Component.h"

class AvatarRenderer;
class Person;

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
