#pragma once

#include "Platform/Scene/Component.h"

// Components that only label a model, or a part of one.

class ActiveUnitHangarBay : public Component {
    COMPONENT(ActiveUnitHangarBay, Component)
};

class ActiveUnitDebrisReceiver : public Component {
    COMPONENT(ActiveUnitDebrisReceiver, Component)
};

class ActiveUnitWaypoint : public Component {
    COMPONENT(ActiveUnitWaypoint, Component)
};

class ActiveWormhole : public Component {
    COMPONENT(ActiveWormhole, Component)
};

class HullTargetPosition : public Component {
    COMPONENT(HullTargetPosition, Component)
};
