#pragma once

#include "Platform/Scene/Component.h"

class Fleet;

// A fleet's name, place, order and ships, for a row of a list.
class FleetListItem : public Component {
    COMPONENT(FleetListItem, Component)

public:
    void Refresh(Ref<Fleet> fleet);
};
