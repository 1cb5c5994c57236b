#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Person;

enum class AdvDialogType { None = 0, WarDeclaration = 1 };
ENUM_NAMES(AdvDialogType, None, WarDeclaration)

// Holds the personal messages that NPCs send the player, by type.
class AdvDialogController : public Component {
    COMPONENT(AdvDialogController, Component)

public:
    void Init();
    // Empty when no message fits.
    std::string GetMessaage(AdvDialogType type, Ref<Faction> sourceFaction, Ref<Person> sourcePerson,
                            std::optional<float> opinionToSource) const;
};
