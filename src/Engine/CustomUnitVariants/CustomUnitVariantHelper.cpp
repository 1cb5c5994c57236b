/*
 * Works out what a design really carries and builds limits, ammunition, price and installation on
 * that answer. GetBayComponentClass is the root: it lays the design's bay entries over the stock
 * equipment of a bay, and GetAllComponentClasses repeats this for the bays of the class's prefab.
 * Edits go through SetComponentClass into the design and leave the prefab alone. Entries are
 * matched to bays by id, so a spawned unit's bays must carry the ids of the template's.
 */
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"

#include <algorithm>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Spawning/UnitCargoLoadout.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitDesignationBuilder.h"
#include "Platform/Text/Strings.h"

namespace CustomUnitVariantHelper {
namespace {

// Every projectile class that needs ammunition, once for each launcher of the design that fires it.
std::vector<Ref<ProjectileClass>> GetProjectilesNeedingAmmo(const CustomUnitVariant& variant) {
    // Repeats are intended: two launchers that fire the same projectile list it twice, which
    // GetDefaultCompatibleCargoItems needs to stock ammunition for both.
    std::vector<Ref<ProjectileClass>> projectiles;
    for (const Ref<ComponentClass>& fitted : GetAllComponentClasses(variant)) {
        const Ref<ProjectileTurretClass> launcher = fitted.As<ProjectileTurretClass>();
        if (!launcher) continue;
        for (const Ref<ProjectileClass>& projectile : launcher->CompatibleProjectiles)
            if (projectile && projectile->AmmoClass) projectiles.push_back(projectile);
    }
    return projectiles;
}

// A template because a design's cargo and a stock loadout hold different item types that share the
// members cargoClass and Quantity.
template <class Items>
int64_t SumCargoValue(const Items& items) {
    int64_t value = 0;
    for (const auto& item : items)
        if (item.cargoClass) value += int64_t{item.cargoClass->BasePrice} * item.Quantity;
    return value;
}

// What the class's price includes besides the hull.
int64_t GetStockValue(const UnitClass& unitClass, const EngineEconomySettings& settings) {
    // Uses the same cost and cargo formulas as the design's side of CalculateMoneyValue, so
    // equipment left unchanged cancels out there.
    int64_t value = 0;
    for (const Ref<ComponentBay>& bay : GetTemplateBays(unitClass))
        if (bay->InitialComponentClass) value += bay->InitialComponentClass->GetActualCost(settings);
    const Ref<UnitCargoLoadoutProfile> profile = unitClass.GetComponent<UnitCargoLoadoutProfile>();
    if (profile && profile->CargoLoadout) value += SumCargoValue(profile->CargoLoadout->Items);
    return value;
}

}  // namespace

CustomUnitVariant CreateFromUnitClass(UnitClass& unitClass) {
    // BayMods stays empty, which means stock equipment throughout; the cargo has no such fallback
    // and has to be copied item by item.
    CustomUnitVariant variant;
    variant.Name = unitClass.className;
    variant.unitClass = unitClass;
    if (const Ref<UnitCargoLoadout> loadout = unitClass.GetDefaultCargoLoadout()) {
        for (const UnitCargoLoadoutItem& item : loadout->Items)
            if (item.cargoClass && item.Quantity > 0) variant.CargoItems.push_back({item.cargoClass, item.Quantity});
    }
    return variant;
}

std::string GetNewUnitVariantName(const UnitClass& unitClass) {
    constexpr int numeralCount = 3;
    const std::string& model = unitClass.UnitPrefab->ClassName;
    // A model "Kestrel" gives "Kestrel-" followed by three numerals and one character; a blank
    // model drops the dash too.
    std::string name = Strings::IsBlank(model) ? "" : model + "-";
    for (int i = 0; i < numeralCount; ++i) name += UnitDesignationBuilder::RandomNumeral();
    return name + UnitDesignationBuilder::RandomChar();
}

std::vector<Ref<ComponentBay>> GetTemplateBays(const UnitClass& unitClass) {
    return unitClass.UnitPrefab->GetComponentsInChildren<ComponentBay>();
}

Ref<ComponentClass> GetBayComponentClass(const CustomUnitVariant& variant, const ComponentBay& bay) {
    const auto mod = std::ranges::find(variant.BayMods, bay.Id, &CustomUnitVariantBayMod::BayId);
    // Whether an entry exists decides, not whether it names a class: an entry without one means an
    // emptied bay and must not fall back to stock. The result is none both for such a bay and for
    // one that has no stock equipment.
    return mod == variant.BayMods.end() ? bay.InitialComponentClass : mod->componentClass;
}

std::vector<Ref<ComponentClass>> GetAllComponentClasses(const CustomUnitVariant& variant) {
    std::vector<Ref<ComponentClass>> classes;
    for (const Ref<ComponentBay>& bay : GetTemplateBays(*variant.unitClass))
        if (const Ref<ComponentClass> fitted = GetBayComponentClass(variant, *bay)) classes.push_back(fitted);
    return classes;
}

void SetComponentClass(CustomUnitVariant& variant, const ComponentBay& bay, Ref<ComponentClass> componentClass) {
    // Keeps one entry per bay. Lookups stop at the first match, so a second entry for the same bay
    // would go unseen.
    const auto mod = std::ranges::find(variant.BayMods, bay.Id, &CustomUnitVariantBayMod::BayId);
    if (mod == variant.BayMods.end())
        variant.BayMods.push_back({bay.Id, componentClass});
    else
        mod->componentClass = componentClass;
}

// Stores an entry without a class instead of erasing the entry, since erasing it would bring the
// stock equipment back.
void RemoveComponentClass(CustomUnitVariant& variant, const ComponentBay& bay) { SetComponentClass(variant, bay, {}); }

int CountComponentsOfType(const CustomUnitVariant& variant, const ComponentType& componentType) {
    // The list leaves out empty bays, so each element can be dereferenced.
    return static_cast<int>(std::ranges::count_if(
        GetAllComponentClasses(variant),
        [&](const Ref<ComponentClass>& fitted) { return fitted->componentType == componentType; }));
}

bool SupportsAdditionalComponentOfType(const CustomUnitVariant& variant, const ComponentType& componentType) {
    return componentType.AllowsOneMoreThan(CountComponentsOfType(variant, componentType));
}

bool IsComponentCompatible(const CustomUnitVariant& variant, const ComponentBay& bay,
                           const ComponentClass& componentClass, std::string& error) {
    // The text doubles as the result, so a message left over from an earlier call would otherwise
    // read as a refusal.
    error.clear();
    if (!bay.IsComponentClassCompatible(componentClass, variant.unitClass->HullType))
        error = "This component is not compatible with the current bay";
    else if (!GetBayComponentClass(variant, bay) &&
             !SupportsAdditionalComponentOfType(variant, *componentClass.componentType))
        error = "An additional component of this type cannot be installed";
    return error.empty();
}

std::vector<Ref<CargoClass>> GetCompatibleCargoClasses(const CustomUnitVariant& variant) {
    std::vector<Ref<CargoClass>> classes;
    // Launchers may share ammunition, so each class is added once, in the order in which it is
    // first met.
    for (const Ref<ProjectileClass>& projectile : GetProjectilesNeedingAmmo(variant))
        if (std::ranges::find(classes, projectile->AmmoClass) == classes.end())
            classes.push_back(projectile->AmmoClass);
    return classes;
}

std::vector<CargoBayItem> GetDefaultCompatibleCargoItems(const CustomUnitVariant& variant) {
    std::vector<CargoBayItem> items;
    for (const Ref<ProjectileClass>& projectile : GetProjectilesNeedingAmmo(variant)) {
        // Such ammunition gets no default load, though GetCompatibleCargoClasses still offers it.
        if (projectile->DefaultAmmoComplement <= 0) continue;
        // Loads of one ammunition class merge into a single item: complements of 20 and 30 become
        // one item of 50.
        const auto item = std::ranges::find(items, projectile->AmmoClass, &CargoBayItem::cargoClass);
        if (item == items.end())
            items.push_back({projectile->AmmoClass, projectile->DefaultAmmoComplement});
        else
            item->Quantity += projectile->DefaultAmmoComplement;
    }
    return items;
}

int CalculateMoneyValue(const CustomUnitVariant& variant) {
    // Has to come before the pricing below, which dereferences the class; a design without one is
    // worth 0.
    if (!variant.unitClass) {
        Log::Error("Expected: customUnitVariant.UnitClass");
        return 0;
    }
    const EngineEconomySettings& settings = *EngineKVO::Instance()->EconomySettings;
    // With a sale cost of 100,000 and stock worth 30,000 the hull counts 70,000; a design with
    // 45,000 of equipment and 5,000 of cargo then costs 120,000. The difference is kept in 64 bits
    // and clamped to an int after the design's values are added.
    const int64_t hullValue = variant.unitClass->SaleCost - GetStockValue(*variant.unitClass, settings);
    return SaturateToInt(hullValue + GetDefaultComponentsMoneyValue(variant, settings) +
                         SumCargoValue(variant.CargoItems));
}

int GetDefaultComponentsMoneyValue(const CustomUnitVariant& variant, const EngineEconomySettings& settings) {
    int64_t value = 0;
    for (const Ref<ComponentClass>& fitted : GetAllComponentClasses(variant)) value += fitted->GetActualCost(settings);
    return SaturateToInt(value);
}

void InstallComponentsAddCargoAndRename(const CustomUnitVariant& variant, Unit& newUnit) {
    UnitComponentHolder& holder = *newUnit.GetComponents();
    newUnit.ClassName = variant.Name;
    // An emptied bay is passed over, not cleared, so stock equipment already in the unit would
    // stay there.
    for (const Ref<ComponentBay>& bay : holder.GetBays())
        if (const Ref<ComponentClass> fitted = GetBayComponentClass(variant, *bay))
            bay->InstallComponent(*fitted)->RechargeFull();
    for (const CargoBayItem& item : variant.CargoItems)
        if (item.cargoClass && item.Quantity > 0)
            holder.GetCargoBayComponent()->AddToCargo(*item.cargoClass, item.Quantity, true);
    // Comes last so that it judges the unit with its final equipment.
    holder.RefreshIsModded();
}

}  // namespace CustomUnitVariantHelper
