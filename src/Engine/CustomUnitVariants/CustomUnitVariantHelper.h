#pragma once

#include "Engine/CustomUnitVariants/CustomUnitVariant.h"

class CargoClass;
class ComponentBay;
class ComponentType;
class EngineEconomySettings;
class Unit;

// Editing, judging and pricing a design against its class's template, and finally applying it to a new unit.
namespace CustomUnitVariantHelper {

CustomUnitVariant CreateFromUnitClass(UnitClass& unitClass);
std::string GetNewUnitVariantName(const UnitClass& unitClass);

// Equipment. The bays are those of the class's template.
std::vector<Ref<ComponentBay>> GetTemplateBays(const UnitClass& unitClass);
Ref<ComponentClass> GetBayComponentClass(const CustomUnitVariant& variant, const ComponentBay& bay);
std::vector<Ref<ComponentClass>> GetAllComponentClasses(const CustomUnitVariant& variant);
void SetComponentClass(CustomUnitVariant& variant, const ComponentBay& bay, Ref<ComponentClass> componentClass);
void RemoveComponentClass(CustomUnitVariant& variant, const ComponentBay& bay);
int CountComponentsOfType(const CustomUnitVariant& variant, const ComponentType& componentType);
bool SupportsAdditionalComponentOfType(const CustomUnitVariant& variant, const ComponentType& componentType);
// On refusal `error` says why, in words for the player.
bool IsComponentCompatible(const CustomUnitVariant& variant, const ComponentBay& bay,
                           const ComponentClass& componentClass, std::string& error);

// Ammunition for the design's launchers
std::vector<Ref<CargoClass>> GetCompatibleCargoClasses(const CustomUnitVariant& variant);
std::vector<CargoBayItem> GetDefaultCompatibleCargoItems(const CustomUnitVariant& variant);

// The class's price with its stock equipment and cargo exchanged for the design's, at list prices.
int CalculateMoneyValue(const CustomUnitVariant& variant);
int GetDefaultComponentsMoneyValue(const CustomUnitVariant& variant, const EngineEconomySettings& settings);

// For a unit that was spawned without its stock equipment.
void InstallComponentsAddCargoAndRename(const CustomUnitVariant& variant, Unit& newUnit);

}  // namespace CustomUnitVariantHelper
