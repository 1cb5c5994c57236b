/*
 * Answers whether a unit class has a name in the enum, and whether that name marks it as a
 * projectile, from one table built on first use.
 */
#include "SavedGames/V2/Model/ModelUnitClass.h"

#include <map>

namespace {

// Whether each named class is a projectile.
const std::map<ModelUnitClass, bool>& NamedUnitClasses() {
    static const auto classes = [] {
        std::map<ModelUnitClass, bool> named;
        for (ModelUnitClass unitClass : EnumValues<ModelUnitClass>())
            named[unitClass] = EnumName(unitClass).find("Projectile") != std::string::npos;
        return named;
    }();
    return classes;
}

}  // namespace

bool UnitHelper::IsNamed(ModelUnitClass unitClass) { return NamedUnitClasses().contains(unitClass); }

bool UnitHelper::IsProjectile(ModelUnitClass unitClass) {
    const auto found = NamedUnitClasses().find(unitClass);
    // A class without a name counts as no projectile.
    return found != NamedUnitClasses().end() && found->second;
}
