#pragma once

#include "Platform/Scene/Component.h"

// The place for tuning of relations. They have none of their own at present.
class FactionRelationSettings : public Component {
    COMPONENT(FactionRelationSettings, Component)
};
