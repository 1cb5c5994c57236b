/*
 * Holds every shipped unit class and piece of equipment to the catalogue's rules by walking the
 * engine's lists, so new content is tested without being named here. Most checks spawn the stock
 * unit and ask the live object, since value, rating and load depend on what is installed. The
 * others gather a set over the whole catalogue first and then compare it with what should be
 * covered.
 */
#include <set>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Combat/CombatRatingHelper.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/UnitComponents/CompatibleComponentsCacher.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Support/CombatTest.h"

// The rules of the shipped ships, stations and equipment, as docs/content.md gives them.
class CatalogueTest : public CombatTest {
protected:
    // Works on its own copy of the engine's list, so erasing from it leaves the engine's
    // untouched. What remains are the classes the compatibility cache is kept for.
    static std::vector<Ref<UnitClass>> GetEquippedClasses() {
        std::vector<Ref<UnitClass>> classes = Engine().GetUnitClasses();
        std::erase_if(classes, [](const Ref<UnitClass>& unitClass) {
            return !CompatibleComponentsCacher::NeedToCacheFor(*unitClass);
        });
        return classes;
    }
};

TEST_F(CatalogueTest, EveryUnitClassIsValidAndCanEnterTheScene) {
    // Compared in both directions below: a projectile class missing from this list fails, and so
    // does a listed id whose class is of another type. Adding a projectile means adding its id.
    const std::set<int> projectileIds = {29100, 29200, 29300, 29350, 30100, 30200, 30300, 30400, 30500,
                                         30600, 30800, 30820, 30840, 30860, 30880, 30900, 30920, 30940};
    for (const Ref<UnitClass>& unitClass : Engine().GetUnitClasses()) {
        SCOPED_TRACE(unitClass->GetDebugName());
        unitClass->Validate();
        // Class and prefab refer to each other, and a prefab copied from another unit easily keeps
        // the old class.
        EXPECT_EQ(unitClass->UnitPrefab->GetUnitClass(), unitClass);
        EXPECT_EQ(unitClass->unitType == UnitType::Projectile, projectileIds.contains(unitClass->UniqueID));

        const Ref<Unit> unit =
            WorldHelper::SpawnUnitAndInstallComponents(*unitClass->UnitPrefab, *here, {}, true, false);
        // An active unit must exist exactly when the class names one.
        EXPECT_EQ(!unit->GetActiveUnit(), unitClass->GetActiveUnitClassName().empty());
        unit->SafeDestroy();
        // Lets a frame pass after the destruction, before the next class spawns at the same place.
        StepFrames();
    }
}

TEST_F(CatalogueTest, StockFittingsFitAndAreWorthNoMoreThanThePrice) {
    for (const Ref<UnitClass>& unitClass : GetEquippedClasses()) {
        SCOPED_TRACE(unitClass->GetDebugName());
        const Unit& unit = *WorldHelper::SpawnUnitAndInstallComponents(*unitClass->UnitPrefab, *away, {}, true, false);
        // An empty bay passes; a bay with stock equipment must accept that equipment by its own
        // rules.
        for (const Ref<ComponentBay>& bay : unit.GetComponents()->GetBays())
            EXPECT_TRUE(!bay->InitialComponentClass || bay->IsComponentClassCompatible(*bay->InitialComponentClass))
                << bay->GetDebugName();
        EXPECT_TRUE(unit.GetComponents()->VerifyHasRequiredComponents());
        EXPECT_FALSE(unit.GetCargoBayComponent()->IsOverloaded());
        // A ship worth more than its price could be bought and sold on at a profit.
        EXPECT_LE(unit.CalculateCurrentMoneyValue(), unitClass->SaleCost);
        // The figure written in the class may be off by 0.02, but the helper's calculation must
        // agree with the live unit to float precision.
        EXPECT_NEAR(unit.GetCombatRating(), unitClass->CombatRating, 0.02f);
        EXPECT_FLOAT_EQ(unit.GetCombatRating(), CombatRatingHelper::CalculateVanillaUnitClassCombatRating(*unitClass));
    }
}

TEST_F(CatalogueTest, EveryShipCanCruiseOnItsOwnGenerator) {
    const GameSettings& settings = Settings();
    for (const Ref<UnitClass>& unitClass : GetEquippedClasses()) {
        if (unitClass->unitType != UnitType::Ship) continue;
        const UnitComponentHolder& holder =
            *WorldHelper::SpawnUnitAndInstallComponents(*unitClass->UnitPrefab, away, false, false)->GetComponents();
        // Strictly more is asked for: with a multiplier of 0.5, a generator rated 10 yields 5 and
        // fails an engine that uses 5.
        EXPECT_GT(holder.PowerGenerator->GetPwrGeneratorClass()->PowerGenRate *
                      settings.gameplaySettings->PowerGeneratorRateMultiplier,
                  holder.EngineComponent->GetEngineClass()->GetMaxEnergyUsage(settings))
            << unitClass->GetDebugName();
    }
}

TEST_F(CatalogueTest, AllEquipmentIsDescribedPricedAndFitsSomething) {
    std::set<Ref<ComponentClass>> fitting;
    for (const Ref<UnitClass>& unitClass : GetEquippedClasses()) {
        // The cache may have no entry for a bay, in which case it adds nothing to the set.
        for (const Ref<ComponentBay>& bay : CustomUnitVariantHelper::GetTemplateBays(*unitClass))
            if (const auto* choices = Engine().CompatibleComponentCacher->GetUnitBayComponents(*unitClass, bay->Id))
                fitting.insert(choices->ComponentClasses.begin(), choices->ComponentClasses.end());
    }
    for (const Ref<ComponentClass>& equipment : Engine().GetComponentClasses()) {
        SCOPED_TRACE(equipment->GetDebugName());
        EXPECT_GT(equipment->UniqueId, 0);
        EXPECT_GT(equipment->GetActualCost(), 0);
        EXPECT_FALSE(equipment->Description.empty());
        // Equality works both ways: equipment on sale must fit at least one bay, and equipment
        // that fits a bay must be on sale.
        EXPECT_EQ(fitting.contains(equipment), equipment->AllowBuy);
    }
}

TEST_F(CatalogueTest, AYardSellsAShipForEveryStrategy) {
    const UnitShipTrader& yard = *ClassOf("Stations/Shipyard").GetComponent<UnitShipTrader>();
    // Starts without any flag and gathers those of each ship on offer, so one ship may cover
    // several strategies.
    FactionStrategy covered{};
    for (const UnitShipTraderItem& offer : yard.GetShipItems())
        covered |= Engine().GetUnitClassShipStrategyFlags(*offer.unitClass);
    // Doubles from 1 and so visits one bit at a time up to Escort. A strategy with a higher bit
    // would go untested until this bound is raised.
    for (int flag = 1; flag <= ValueOf(FactionStrategy::Escort); flag *= 2)
        EXPECT_TRUE(HasAny(covered, FactionStrategy(flag))) << flag;
}
