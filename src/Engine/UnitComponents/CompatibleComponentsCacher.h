#pragma once

#include <map>

#include "Platform/Scene/Component.h"

class ComponentClass;
class UnitClass;

// The equipment classes that fit one bay.
struct BayCompatibleComponents {
    std::vector<Ref<ComponentClass>> ComponentClasses;
};

class UnitClassCompatibleComponents {
public:
    const BayCompatibleComponents* GetBayComponents(int bayId) const;  // null when nothing fits the bay
    void SetBayComponents(int bayId, BayCompatibleComponents components);

private:
    std::map<int, BayCompatibleComponents> bayComponents;
};

// Knows which buyable equipment fits each bay of each ship and station class, so that a new universe can hand out
// upgrades without testing every definition against every bay.
class CompatibleComponentsCacher : public Component {
    COMPONENT(CompatibleComponentsCacher, Component)

public:
    void Cache();
    void Cache(const UnitClass& unitClass);
    static bool NeedToCacheFor(const UnitClass& unitClass);
    static UnitClassCompatibleComponents CreateUnitMods(const UnitClass& unitClass);

    // Both give null when there is no entry.
    const UnitClassCompatibleComponents* GetUnitMods(const UnitClass& unitClass) const;
    const BayCompatibleComponents* GetUnitBayComponents(const UnitClass& unitClass, int bayId) const;

private:
    std::map<int, UnitClassCompatibleComponents> unitClassCompatibleComponents;  // by unit class id
};
