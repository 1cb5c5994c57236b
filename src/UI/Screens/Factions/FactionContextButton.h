#pragma once

#include "Platform/Scene/Component.h"

class Faction;

// A button that names a faction and opens its page.
class FactionContextButton : public Component {
    COMPONENT(FactionContextButton, Component)

public:
    void SetFaction(Ref<Faction> value);
};
