#pragma once

#include <map>

#include "Platform/Scene/Component.h"

class ActiveUnit;

// The in-scene templates loaded so far, by class name.
class LoadedActiveUnitPrefabCache : public Component {
    COMPONENT(LoadedActiveUnitPrefabCache, Component)

public:
    Ref<ActiveUnit> GetActiveUnit(const std::string& className);  // none if there is no such template
    void ClearCache() { templates.clear(); }

private:
    std::map<std::string, Ref<ActiveUnit>> templates;
};
