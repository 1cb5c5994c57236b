#pragma once

#include <string>
#include <vector>

#include "Engine/Cargo/CargoBayItem.h"
#include "Platform/Scene/Ref.h"

class ComponentClass;
class UnitClass;

// The equipment that a design puts into one bay.
struct CustomUnitVariantBayMod {
    int BayId = 0;
    Ref<ComponentClass> componentClass;  // none: the bay stays empty

    bool operator==(const CustomUnitVariantBayMod&) const = default;
};

// A player's design for a unit class: the equipment of its bays and a load of cargo. A bay that the design does not
// mention keeps its stock equipment.
struct CustomUnitVariant {
    std::string Name;
    std::string Description;
    Ref<UnitClass> unitClass;
    std::vector<CustomUnitVariantBayMod> BayMods;
    std::vector<CargoBayItem> CargoItems;

    std::string GetFullName() const;  // series and name
    bool IsValid() const;

    float GetCargoUsage() const;
    float GetCargoCapacity() const;
    float GetAvailableCargoCapacity() const { return GetCargoCapacity() - GetCargoUsage(); }

    // A design is identified by its class and name, whatever it holds.
    bool operator==(const CustomUnitVariant& other) const { return unitClass == other.unitClass && Name == other.Name; }
};
