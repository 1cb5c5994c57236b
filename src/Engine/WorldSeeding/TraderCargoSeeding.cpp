/*
 * Gives trading units their starting stock. Traders pass through a check of the holder, then each
 * cargo in the trader's stock table gets a preferred amount and a power, and AddCargo turns the
 * two into a random quantity. The power is an exponent on a random number from 0 to 1, so a larger
 * one means less stock. Role, local ore supply and chance all act through it, while rarity and
 * free space limit the amount itself.
 */
#include "Engine/WorldSeeding/TraderCargoSeeding.h"

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidClass.h"
#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Utils/LogWrapper.h"

// The stock multipliers set the lowest and highest quantity; the power fields shape where between
// them a draw tends to land.
DESCRIBE(WorldTraderCargoSeederSettings) {
    schema.Fields(FIELD(ProbabilityOfSurplusCargo), FIELD(SurplusCargoMultiplier),
                  FIELD(InitialTraderCargoMaxStockMultiplier), FIELD(InitialTraderCargoMinStockMultiplier),
                  FIELD(InitialTraderCargoPowerMin), FIELD(InitialTraderCargoPowerMax),
                  FIELD(InitialTraderCargoPower01), FIELD(CargoRarityMultiplier), FIELD(DefaultCargoPowerMultiplier),
                  FIELD(ConsumerCargoPowerMultiplier), FIELD(ProducerCargoPowerMultiplier),
                  FIELD(GeneralCargoPowerMultiplier));
}
DESCRIBE(WorldTraderCargoSeeder) {}

namespace {

// Compares references to the cargo class, not its contents. The const_cast serves only to build a
// reference for the comparison. A missing asteroid class yields nothing.
bool AsteroidYields(const Ref<AsteroidClass>& asteroidClass, const CargoClass& cargoClass) {
    if (!asteroidClass) return false;
    return std::ranges::any_of(asteroidClass->AsteroidYieldItems, [&](const AsteroidYieldItem& item) {
        return item.cargoClass == Ref(const_cast<CargoClass*>(&cargoClass));
    });
}

}  // namespace

void WorldTraderCargoSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding trader cargo...");
    Settings = world.Seeder->Settings->worldTraderCargoSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no trader cargo settings", GetObject().GetName());
    Seed(world, *Settings);
}

void WorldTraderCargoSeeder::Seed(WorldBase& world, const WorldTraderCargoSeederSettings& settings) {
    for (const Ref<CargoTrader>& trader : std::vector(world.GetEngine()->Traders)) {
        if (trader) TrySpawnCargo(trader->GetUnitComponents(), settings);
    }
}

// Returns true once the holder has passed the checks, even if no cargo was added, for example
// because it has no trader.
bool WorldTraderCargoSeeder::TrySpawnCargo(Ref<UnitComponentHolder> unitComponents,
                                           const WorldTraderCargoSeederSettings& settings) {
    if (!unitComponents) {
        Log::Warning("could not spawn cargo. NullReference");
        return false;
    }
    // Holders in a construction state other than the default one are passed over without a
    // warning.
    if (unitComponents->GetConstructionState() != ConstructionState{}) return false;
    if (!unitComponents->GetCargoBayComponent()) {
        Log::Warning("could not spawn cargo for unit: {0} because the unit has no cargo bay component attached",
                     unitComponents->GetObject().GetName());
        return false;
    }
    AddCargoBasedOnUnitTrader(*unitComponents, settings);
    return true;
}

// Needs a holder with a cargo bay, which TrySpawnCargo has checked; the bay is used below without
// another test.
void WorldTraderCargoSeeder::AddCargoBasedOnUnitTrader(UnitComponentHolder& holder,
                                                       const WorldTraderCargoSeederSettings& settings) {
    const Ref<CargoTrader> trader = holder.GetCargoTrader();
    if (!trader) return;
    EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Sector> sector = holder.GetUnit() ? holder.GetUnit()->GetSector() : Ref<Sector>();
    for (const auto& [id, levels] : CargoTraderStockTable(trader->GetStockLevels())) {
        const Ref<CargoClass> cargo = engine.GetCargoClassById(id);
        if (!cargo) continue;
        float preferred = static_cast<float>(levels.HighStockMax) * cargo->WorldSeedQuantityFudge;
        float power =
            trader->IsConsumer() ? settings.ConsumerCargoPowerMultiplier : settings.DefaultCargoPowerMultiplier;
        // Production outweighs the consumer setting: a unit that is both gets the producer's
        // power, and by chance a larger preferred amount.
        if (holder.FactoryComponent && holder.FactoryComponent->GetOutputQuantity(*cargo) >= 1) {
            power = settings.ProducerCargoPowerMultiplier;
            if (Random::Value() < settings.ProbabilityOfSurplusCargo) preferred *= settings.SurplusCargoMultiplier;
        }
        if (cargo->IsOre) {
            // Ore that cannot be mined locally starts scarce. With a power of 1 a draw of 0.5
            // stays 0.5; with 16 it falls to about 0.00002, almost the minimum. A holder without a
            // sector counts as having no local ore.
            if (!IsOreFoundInSector(*cargo, sector)) power *= 16;
        } else {
            for (const Ref<CargoClass>& part : cargo->ConstituentCargoClasses) {
                if (part && part->IsOre && !IsOreFoundInSector(*part, sector)) {
                    // One missing ore is enough, and the break keeps several missing ones from
                    // multiplying the power again.
                    power *= 16;
                    break;
                }
            }
        }
        // The cut is limited to 0.9, so at least a tenth of the preferred amount remains. A
        // product of 0.3 turns 200 into about 140, and a product of 2 turns it into about 20.
        const float factor = 1 - std::clamp(cargo->Rarity * settings.CargoRarityMultiplier, 0.0f, 0.9f);
        int amount = ToInt(preferred * factor);
        // Free space is read again for each cargo, so goods added earlier in the loop leave less
        // room for later ones.
        amount = std::min(amount, holder.GetCargoBayComponent()->GetFreeSpaceFor(*cargo));
        AddCargo(holder, *cargo, amount, settings, power * settings.GeneralCargoPowerMultiplier);
    }
}

// With 100 preferred and multipliers of 0.2 and 0.8 the bounds are 20 and 80; a draw of 0.5 and a
// curve of 2 give 0.25, hence 35.
void WorldTraderCargoSeeder::AddCargo(UnitComponentHolder& holder, CargoClass& cargoClass, int preferredQuantity,
                                      const WorldTraderCargoSeederSettings& settings, float powerMultiplier) {
    const int high = ToInt(static_cast<float>(preferredQuantity) * settings.InitialTraderCargoMaxStockMultiplier);
    const int low = ToInt(static_cast<float>(preferredQuantity) * settings.InitialTraderCargoMinStockMultiplier);
    const float swing = Random::Value();
    // About one cargo in twenty is pushed towards the high bound and one in ten towards the low
    // bound, so that similar traders differ.
    if (swing < 0.05f) {
        powerMultiplier *= 0.2f;
    } else if (swing > 0.9f) {
        powerMultiplier *= 4;
    }
    // The maximum comes first, so a setting of 0 selects the maximum power and 1 the minimum.
    const float curve = powerMultiplier * Lerp(settings.InitialTraderCargoPowerMax, settings.InitialTraderCargoPowerMin,
                                               Clamp01(settings.InitialTraderCargoPower01));
    const float t = Clamp01(std::pow(Random::Value(), curve));
    const int quantity = ToInt(static_cast<float>(low) + static_cast<float>(high - low) * t);
    // A preferred amount of zero, as with a full bay, ends here with nothing added.
    if (quantity > 0) holder.GetCargoBayComponent()->AddToCargoIfFits(cargoClass, quantity);
}

// Looks at what the sector holds now, so asteroids must be placed before this layer runs or their
// ore counts as missing. Clusters are judged by the prefabs of their type, then single asteroids
// by their own class.
bool WorldTraderCargoSeeder::IsOreFoundInSector(const CargoClass& cargoClass, const Ref<Sector>& sector) {
    if (!sector) return false;
    for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::AsteroidCluster)) {
        const Ref<AsteroidCluster> cluster = unit->GetObject().GetComponent<AsteroidCluster>();
        if (!cluster || !cluster->asteroidType) continue;
        for (const Ref<Asteroid>& prefab : cluster->asteroidType->AsteroidUnitPrefabs) {
            if (prefab && AsteroidYields(prefab->asteroidClass, cargoClass)) return true;
        }
    }
    for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Asteroid)) {
        const Ref<Asteroid> asteroid = unit->GetObject().GetComponent<Asteroid>();
        if (asteroid && AsteroidYields(asteroid->asteroidClass, cargoClass)) return true;
    }
    return false;
}
