/*
 * Buys starting ships for factions from their credits, choosing the class and the place together
 * as one weighted item. SeedLayer first collects, for each faction, the pairings of build location
 * and buildable class, then draws factions at random until the pool is empty. An ordinary faction
 * buys at most one ship per turn, while one with a fixed ship count gets its whole fleet in a
 * single turn. Weights mean nothing until RescoreBuildLocationItems has run, so it comes before
 * each pick by BestItemFor. CreateUnit only makes and places the ship; the two build methods take
 * the payment.
 */
#include "Engine/WorldSeeding/CreateShipsSeeder.h"

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionHomeScenePicker.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuildSettings.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/FactionIntelSeeding.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

DESCRIBE(CreateShipsSeederSettings) {
    schema.Fields(FIELD(BanditsRpUsedOnNewGamePower), FIELD(FactionsMinRpUsedOnNewGame),
                  FIELD(FactionsMaxRpUsedOnNewGame), FIELD(FactionsRpUsedOnNewGamePower),
                  FIELD(SeedOnlyAvailableShips));
}

DESCRIBE(CreateShipsSeeder) {
    schema.Fields(FIELD(DockShipsInHangar), FIELD(SpecificFactionTypes), FIELD(ExcludeSpecificFactionTypes),
                  FIELD(AddShipEquipment));
}

namespace {

// A class can carry several strategy flags, and sharing one with the wanted strategy is enough.
bool ServesStrategy(const UnitClass& unitClass, FactionStrategy strategy) {
    return HasAny(EngineKVO::Instance()->GetUnitClassShipStrategyFlags(unitClass), strategy);
}

// The highest weight among the items whose class serves the strategy; the earliest on a tie.
const CreateShipsSeeder::ShipBuildLocationItem* BestItemFor(
    const std::vector<CreateShipsSeeder::ShipBuildLocationItem>& items, FactionStrategy strategy) {
    // Points into the caller's list, so it holds only until that list changes. It stays null when
    // no class serves the strategy.
    const CreateShipsSeeder::ShipBuildLocationItem* best = nullptr;
    for (const auto& item : items) {
        if (!item.unitClass || !ServesStrategy(*item.unitClass, strategy)) continue;
        // Testing for null instead of starting from a weight of zero lets an item with a negative
        // weight win when nothing better exists.
        if (!best || item.Weight > best->Weight) best = &item;
    }
    return best;
}

}  // namespace

FactionShipBuildSettings& CreateShipsSeeder::DefaultBuildSettings() {
    return FactionShipBuilder::GetDefaultBuildSettings();
}

void CreateShipsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding ships...");
    // Has to be set before the factions are gathered, because both that step and GetRpMultiplier
    // read it.
    Settings = world.Seeder->Settings->createShipsSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no ship settings", GetObject().GetName());

    std::vector<SeedFactionItem> factions = GetFactionsToSeedWithBuildLocations(world);
    // Drawing a faction at random for each turn mixes the purchases, so no faction finishes its
    // shopping first merely by its place in the list.
    while (!factions.empty()) {
        const int index = Random::Range(0, static_cast<int>(factions.size()));
        SeedFactionItem& entry = factions[index];
        Faction& faction = *entry.faction;
        // Drawn anew each turn, so the share of RP a faction may spend differs from one ship to
        // the next.
        const float rpMultiplier = GetRpMultiplier(faction);
        faction.RecacheValidTraderTargets();
        FactionShipBuilder& builder = faction.GetFactionAI()->GetShipBuilder();

        // A count of 1 or more selects the one-turn path, where keep stays false and the faction
        // leaves the pool whether or not the count was reached.
        const int fixedCount = faction.AISettings->FixedShipCount;
        bool keep = false;
        if (fixedCount >= 1) {
            BuildShipsForFixedCountFactions(builder, entry.BuildLocationItems);
            // Counts all ships the faction has now, including those it had before this layer ran.
            const int ships = faction.GetCountOfUnitType(UnitType::Ship);
            if (ships < fixedCount)
                Log::Warning("Seeded faction [{0}] does not have the required fixed ship count ({1}). Required: {2}",
                             faction.Name, ships, fixedCount);
        } else {
            // The purchase is evaluated first, so a faction that prefers a single ship still gets
            // one before it is dropped.
            keep =
                BuildShips(builder, entry.BuildLocationItems, rpMultiplier) && !faction.AISettings->PreferSingleShip();
        }
        // Comes last because erasing ends the life of the entry that the references above were
        // taken from.
        if (!keep) factions.erase(factions.begin() + index);
    }
}

std::vector<CreateShipsSeeder::SeedFactionItem> CreateShipsSeeder::GetFactionsToSeedWithBuildLocations(
    WorldBase& world) {
    std::vector<Ref<Faction>> factions;
    for (const Ref<Faction>& faction : world.GetEngine()->GetFactions()) {
        // Later steps use the AI and its settings without testing them, so factions lacking either
        // are kept out here.
        if (!faction || !faction->GetFactionAI() || !faction->AISettings) continue;
        // A fixed count overrides the general switch: a faction with BuildShips off and a count of
        // 3 is still seeded.
        if (!faction->AISettings->BuildShips && faction->AISettings->FixedShipCount <= 0) continue;
        if (!PassesFactionTypeLists(faction->factionType, SpecificFactionTypes, ExcludeSpecificFactionTypes)) continue;
        factions.push_back(faction);
    }
    // Homes are settled for the whole list before any locations are gathered, since a faction with
    // no usable station builds in its home sector.
    for (const Ref<Faction>& faction : factions) faction->FindAndPickHomeSectorIfNull();
    CollectionExtensions::Shuffle(factions);

    std::vector<SeedFactionItem> result;
    for (const Ref<Faction>& faction : factions) {
        FactionAIBase& ai = *faction->GetFactionAI();
        // The strategy is assigned and the buildable classes are cached first, because the checks
        // and the pairing loop below read both back.
        ai.AssignStrategyIfNull();
        ai.CacheBuildableShipUnitClasses();
        if (!faction->GetHomeSector()) {
            Log::Error("Faction {0} will not be seeded with ships as it doesn't have a home sector", faction->Name);
            continue;
        }
        if (!ai.GetStrategy()) {
            Log::Error("Faction {0} will not be seeded with ships as it doesn't have a strategy", faction->Name);
            continue;
        }
        const std::vector<SeedBuildLocation> locations =
            GetShipBuildLocationCache(*faction, ai.GetShipBuilder(), DefaultBuildSettings());
        if (locations.empty()) {
            Log::Error("Faction {0} will not be seeded with ships as there were no build locations", faction->Name);
            continue;
        }
        std::vector<ShipBuildLocationItem> items;
        items.reserve(20);
        // Pairs every location with every buildable class, so 2 stations and 10 classes give up to
        // 20 items.
        for (const SeedBuildLocation& location : locations) {
            for (const int id : ai.GetCachedBuildableUnitClasses()) {
                const Ref<UnitClass> unitClass = world.GetEngine()->GetUnitClassById(id);
                if (!unitClass) continue;
                // The limit to what a trader sells applies to stations only; the fallback in the
                // home sector has no trader and offers all buildable classes.
                if (Settings->SeedOnlyAvailableShips && location.unit) {
                    const Ref<UnitShipTrader> trader = location.unit->GetShipTrader();
                    if (!trader || !trader->Sells(unitClass)) continue;
                }
                // An item carries either a dock or a sector with a position, never both.
                // CreateUnit tells the two cases apart by testing the dock.
                if (location.unit) {
                    items.push_back({unitClass, location.unit, 0, {}, {}});
                } else {
                    items.push_back({unitClass, {}, 0, location.sector, location.SectorPosition});
                }
            }
        }
        // The item list may be empty here. Such a faction finds nothing to pick on its first turn
        // and then leaves the pool.
        result.push_back({faction, std::move(items)});
    }
    return result;
}

std::vector<CreateShipsSeeder::SeedBuildLocation> CreateShipsSeeder::GetShipBuildLocationCache(
    Faction& faction, FactionShipBuilder& shipBuilder, const FactionShipBuildSettings& buildSettings) {
    std::vector<SeedBuildLocation> locations;
    std::vector<Ref<Sector>> sectors;
    sectors.reserve(8);
    shipBuilder.GetShipBuildSectorsNonAlloc(sectors);
    const Ref<FactionTypeInfo> typeInfo = faction.GetFactionTypeInfo();
    for (const Ref<Sector>& sector : sectors) {
        if (!sector || sector->GetUnitsByType(UnitType::Station).empty()) continue;
        const float preference = typeInfo ? FactionHomeScenePicker::GetSectorPreference(*sector, *typeInfo) : 0;
        for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
            // A faction can only buy at stations it owns or has already discovered, so its intel
            // must be in place before this layer runs for other stations to count.
            if (!faction.Intel->IsUnitDiscoveredOrOwned(station)) continue;
            if (!FactionShipBuilder::IsValidBuildLocation(station)) continue;
            if (!station->GetComponents() || !station->GetComponents()->IsDockable() || !station->GetShipTrader())
                continue;
            // The builder decides by the station's owner whether this faction may build there.
            if (!shipBuilder.CanBuildAtDockOwnedBy(station->GetFaction())) continue;
            const float bonus = station->GetFaction() == Ref(&faction) ? buildSettings.SameFactionShipyardScore : 0;
            locations.push_back({station, {}, {}, preference + bonus});
        }
    }
    // Without a usable station the faction gets one location in open space, at a random position
    // within gate distance of its home. The caller has made sure that a home exists.
    if (locations.empty()) {
        const Ref<Sector> home = faction.GetHomeSector();
        locations.push_back({{}, home, SectorExtensions::GetRandomSectorPositionWithinGateDistance(*home), 1});
    }
    return locations;
}

// Sets the weight of each item afresh, so earlier weights do not carry over. Each item must have a
// unit class.
void CreateShipsSeeder::RescoreBuildLocationItems(FactionShipBuilder& shipBuilder, FactionStrategy desiredStrategy,
                                                  std::vector<ShipBuildLocationItem>& items, float randomMultiplier,
                                                  float purposeScoreMultiplier, float sizeScoreMultiplier) {
    const FactionShipBuildSettings& settings = DefaultBuildSettings();
    for (ShipBuildLocationItem& item : items) {
        const float preference = shipBuilder.GetShipPreference(*item.unitClass, desiredStrategy, settings,
                                                               purposeScoreMultiplier, sizeScoreMultiplier);
        const float randomness = Random::Value() * settings.RandomScore * randomMultiplier;
        // The class multiplier scales the random part too: a preference of 10 with 2 of randomness
        // and a multiplier of 0.5 weighs 6, and a multiplier of 0 cancels both.
        item.Weight = (preference + randomness) * item.unitClass->AIBuildPreferenceMultiplierFudge;
    }
}

float CreateShipsSeeder::GetRpMultiplier(Faction& faction) const {
    // A faction that wants a single ship may put its full share into it.
    if (faction.AISettings->PreferSingleShip()) return 1;
    // Both kinds of faction draw between the same two bounds, 0.2 and 0.6 by default; only the
    // power that shapes the draw is separate for bandits.
    const float power = faction.factionType == FactionType::Bandit ? Settings->BanditsRpUsedOnNewGamePower
                                                                   : Settings->FactionsRpUsedOnNewGamePower;
    return Maths::RandomFloatWithPower(Settings->FactionsMinRpUsedOnNewGame, Settings->FactionsMaxRpUsedOnNewGame,
                                       power);
}

// Buys one ship at most. True means the faction stays in the pool for another turn, and false ends
// its shopping, unless it is dropped anyway for preferring a single ship.
bool CreateShipsSeeder::BuildShips(FactionShipBuilder& shipBuilder, std::vector<ShipBuildLocationItem>& items,
                                   float rpMultiplier) {
    Faction& faction = shipBuilder.GetFaction();
    const Ref<FactionTypeInfo> typeInfo = faction.GetFactionTypeInfo();
    // Filled in by the capacity check, of which only the yes or no matters here.
    int buildable = 0;
    if (!typeInfo ||
        !FactionShipBuilder::ShipCountWithinCapacity(*typeInfo, faction.AISettings->FixedShipCount,
                                                     faction.GetCountOfUnitType(UnitType::Ship), buildable))
        return false;
    const int availableRp = faction.GetFactionAI()->CalculateAvailableRp(rpMultiplier);
    const FactionStrategy strategy = shipBuilder.GetNextBuildItemStrategy();
    if (strategy == FactionStrategy{}) {
        Log::Error("Faction ({0}) ship seeder could not determine a type of ship to build", faction.Name);
        return false;
    }
    RescoreBuildLocationItems(shipBuilder, strategy, items, 1, 1, 1);
    const ShipBuildLocationItem* best = BestItemFor(items, strategy);
    // Only the top item is tested, against both RP and credits. If it costs 500 RP and 400 are
    // available, the faction stops even though a cheaper item ranks second, so a low RP draw can
    // end its purchases early.
    if (!best || best->unitClass->RpCost > availableRp ||
        !shipBuilder.IsAffordableFromCredits(best->unitClass->SaleCost))
        return false;
    const int cost = best->unitClass->SaleCost;
    CreateUnit(*best, faction);
    faction.SetCredits(faction.GetCredits() - cost);
    return true;
}

void CreateShipsSeeder::BuildShipsForFixedCountFactions(FactionShipBuilder& shipBuilder,
                                                        std::vector<ShipBuildLocationItem>& items) {
    Faction& faction = shipBuilder.GetFaction();
    const int fixedCount = faction.AISettings->FixedShipCount;
    // Divides what lies above the reserve evenly: 10000 credits with a reserve of 1000 and 4 ships
    // allow 2250 each. The count must be at least 1, which SeedLayer checks before calling.
    const int creditsPerShip = (faction.GetCredits() - faction.GetCreditsReserve()) / fixedCount;
    std::vector<ShipBuildLocationItem> affordable;
    // Filtering by the equal share up front keeps an early expensive ship from using up the money
    // for later ones. The items are copied, so the caller's weights stay as they were.
    for (const ShipBuildLocationItem& item : items) {
        if (item.unitClass && item.unitClass->SaleCost <= creditsPerShip) affordable.push_back(item);
    }
    const float purposeMultiplier = faction.AISettings->PreferSingleShip() ? 0.55f : 0.7f;
    for (int i = 0; i < fixedCount; ++i) {
        const FactionStrategy strategy = shipBuilder.GetNextBuildItemStrategy();
        // Size is multiplied by 48 here, against 1 in BuildShips, and purpose by less than 1, so
        // size has far more say in the choice for these fleets.
        RescoreBuildLocationItems(shipBuilder, strategy, affordable, 1, purposeMultiplier, 48);
        const ShipBuildLocationItem* best = BestItemFor(affordable, strategy);
        // Goes on to the next round instead of stopping, because the strategy is asked for again
        // each time and another one may have an affordable class.
        if (!best) {
            Log::Warning(
                "Couldn't create a ship for faction [{0}] with a fixed ship count of {1}. Available Credits: {2}. "
                "Credits per ship: {3}",
                faction.Name, fixedCount, faction.GetCredits(), creditsPerShip);
            continue;
        }
        const ShipBuildLocationItem item = *best;
        CreateUnit(item, faction);
        faction.SetCredits(faction.GetCredits() - item.unitClass->SaleCost);
        ImproveFixedShipFactionRelationsWithDockFaction(faction, item.Dock);
    }
}

Ref<Unit> CreateShipsSeeder::CreateUnit(const ShipBuildLocationItem& item, Faction& faction) {
    const Ref<Unit> prefab = item.unitClass->UnitPrefab;
    if (!prefab) return {};
    const Ref<Sector> sector = item.Dock ? item.Dock->GetSector() : item.sector;
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*prefab, sector, false, false);
    if (!unit) return {};
    const Ref<ModdedUnitSeederSettings> modding = GameSettings::Current().ModdedUnitSettings;
    // The chance is drawn only for units that may be modded at all, and modding happens before the
    // equipment is loaded.
    if (modding && ModdedUnitSeeder::ShouldModUnit(*unit) && Random::Value() < modding->ProbabilityOfModdedShip)
        ModdedUnitSeeder::ModUnit(*unit, *modding);
    // The usage limit is drawn once per ship, between 0.2 and 0.6, while the load multiplier
    // ranges from 0 to 2.
    if (AddShipEquipment) AddUnitEquipment(*unit, 0, 2, 1.5f, Maths::RandomFloatWithPower(0.2f, 0.6f, 1));
    unit->SetFaction(faction);
    if (item.Dock) {
        unit->SetSector(item.Dock->GetSector());
        const Ref<UnitComponentHolder> components = unit->GetComponents();
        // Docking needs the option on and component holders on both sides. If any of that is
        // missing or the attempt fails, the ship is placed in space near the dock.
        const bool docked = DockShipsInHangar && components && item.Dock->GetComponents() &&
                            components->TryDockInHangar(item.Dock->GetComponents()->GetHangarComponent());
        if (!docked) PositionSeedUnitRandomlyAroundDock(*item.Dock, *unit);
    } else {
        // The sector is set before the position, which is meant relative to it.
        unit->SetSector(item.sector);
        unit->GetObject().SetLocalPosition(item.SectorPosition);
    }
    return unit;
}

void CreateShipsSeeder::AddUnitEquipment(Unit& unit, float minCargoLoadoutMultiplier, float maxCargoLoadoutMultiplier,
                                         float cargoLoadoutPower, float maxEquipmentUsage) {
    // Passes a function instead of a number so that the loader can draw a new multiplier whenever
    // it needs one. It captures the arguments by reference and must not be kept after the call.
    ModdedUnitSeeder::LoadLaunchers(unit, maxEquipmentUsage, [&] {
        return Maths::RandomFloatWithPower(minCargoLoadoutMultiplier, maxCargoLoadoutMultiplier, cargoLoadoutPower);
    });
}

void CreateShipsSeeder::PositionSeedUnitRandomlyAroundDock(Unit& spawnDock, Unit& unit) {
    const float ring = spawnDock.GetUnitClass() ? spawnDock.GetUnitClass()->GetShieldRingRadius() : 100;
    const Vector3 direction = Geometry::RandomXZUnitVector();
    // With a ring radius of 100 the distance falls between 300 and 400; the added 200 keeps the
    // target clear of the ring itself.
    const float distance = Random::Range(ring, 2 * ring) + 200;
    const Vector3 target = spawnDock.GetSectorPosition() + direction * distance;
    const float radius = unit.GetUnitClass() ? unit.GetUnitClass()->GetShieldRingRadius() : 10;
    // The finder may shift the target to avoid overlaps, so the rotation below is worked out from
    // the position it returns.
    const Vector3 position = PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        *spawnDock.GetSector(), target, radius, GameController::Instance()->NonOVerlappingUnitsMask, 4);
    unit.GetObject().SetLocalPosition(position);
    unit.GetObject().SetLocalRotation(FromToRotation(spawnDock.GetSectorPosition(), position));
}

void CreateShipsSeeder::ImproveFixedShipFactionRelationsWithDockFaction(Faction& newFaction, Ref<Unit> dock) {
    if (!dock) return;
    const Ref<Faction> dockFaction = dock->GetFaction();
    if (!dockFaction || dockFaction == Ref(&newFaction)) return;
    // Hostility is tested from both sides, as one faction may be hostile without the other being
    // so.
    if (newFaction.IsHostileTo(dockFaction) || dockFaction->IsHostileTo(Ref(&newFaction))) return;
    if (FactionExtensions::IsNormallyOpposedTo(newFaction, *dockFaction)) return;
    // An opinion that is already positive is kept. A fleet bought from one owner therefore
    // improves relations with its first ship, and the later ones leave them alone.
    if (newFaction.GetOpinion(dockFaction) > 0) return;
    newFaction.SetOpinionWithTwoWay(*dockFaction, Maths::RandomFloatWithPower(0.3f, 0.7f, 1.5f));
}
