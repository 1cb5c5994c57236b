#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;

// Keeps the in-scene templates of units that have been loaded.
class LoadedActiveUnitPrefabCache : public Component {
    COMPONENT(LoadedActiveUnitPrefabCache, Component)

public:
    Ref<ActiveUnit> GetActiveUnit(const std::string& className);
};
