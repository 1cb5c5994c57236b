/*
 * Rebuilds a live game from the records of a saved one. Import runs a fixed series of passes that
 * share two pointers, the engine being filled and the saved game being read. Records point at one
 * another directly, while live objects are found through their saved ids, so passes that create
 * sectors, factions, units, fleets and people come before the passes that link them. Several
 * passes walk the same unit records again for that reason. Input that cannot be used is either
 * logged and left out or, where the world would not hold together, answered with an exception that
 * ends the load. Repairs that depend on the file's version come last, on the finished world.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include <algorithm>

#include "Avatars/AvatarController.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Naming/CharacterNames.h"
#include "Engine/Naming/ShipNames.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Scenario/TradeRouteScenarioWorld.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/CustomSectorAppearance.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorPositioner.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitDebris.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Engine/WorldPopulation/FactionSpawnSettings.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldSeeding/CustomScenarioSeeder.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Random.h"
#include "Math/Scalar.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Text/Strings.h"
#include "Utils/LogWrapper.h"

using namespace SaveGameValues;

namespace {

// RunRepairs compares these with the version in the file's header. The first two are exclusive
// bounds, so a file of 2.0.13 no longer gets the generator repair. The third is inclusive: a file
// of 2.0.18 still gets the repairs behind it.
constexpr Version MissingGeneratorsRepair{2, 0, 13};
constexpr Version ReservedCargoRepair{2, 0, 17};
constexpr Version TradeIllegalGoodsRepair{2, 0, 18};
constexpr int BrokenSectorSeed = 5466554;  // what two releases gave every sector
constexpr int MaxNebulaCount = 64;

// Guarded repairs must not stop a load that has come this far.
template <class Repair>
void Guarded(const Repair& repair) {
    // A standard exception ends this one repair without a message, and the next repair still runs.
    // What the repair had changed before it threw stays changed, so a guarded repair should leave
    // the world usable after each of its steps.
    try {
        repair();
    } catch (const std::exception&) {
    }
}

}  // namespace

// The order of the calls is the contract here. A pass may look up by id just what an earlier pass
// has created: sectors precede factions, both precede units, and fleets and people precede the
// pilots that join them. A pass moved ahead of its sources would find nothing and silently leave
// its references empty.
void SaveGameModelImporter170::Import(SavedGame& game, EngineKVO& engineToFill) {
    // Both pointers are borrowed and must stay valid for the whole import, since the passes take
    // no arguments and read everything through them.
    engine = &engineToFill;
    savedGame = &game;
    ImportHeader();
    ImportSectors();
    // Takes the whole sector list at once, so it has to wait until the last sector has been
    // created.
    SectorPositioner::PositionSectors(engine->GetSectors(), *GameSettings::Current().universeBoundsSettings);
    ImportFactions();
    ImportFactionAIs();
    // Walks a copy of the list, so a change to the engine's faction list during the call cannot
    // invalidate the loop.
    for (const Ref<Faction>& faction : std::vector(engine->GetFactions()))
        if (faction) faction->CreateTradeNetworkIfRequired();
    ImportPatrolPaths();
    ImportFactionRelations();
    ImportFactionOpinions();
    // From here on a saved unit id can be turned into a live unit, which nearly all the passes
    // below rely on.
    ImportUnits();
    ImportUnitComponents();
    ImportModdedComponents();
    RechargeComponents();
    ImportUnitCapacitorCharges();
    ImportUnitCloakStates();
    ImportPoweredDownComponents();
    ImportAutoFireComponents();
    ImportUnitEngineThrottles();
    ImportUnitCargos();
    ImportDamagedUnitShields();
    ImportDamagedComponents();
    ImportActiveUnits();
    ImportDestructableUnits();
    ImportFactionIntel();
    ImportPassengerGroups();
    ImportWormholes();
    ImportHangars();
    ImportFleets();
    ImportPeople();
    ImportFleetOrders();
    RepopulateTradeRouteEstimatedQuantities();
    // Needs three earlier results: the person, the unit that person sits in, and the fleet the
    // pilot is to join.
    ImportNpcs();
    // Seating the player and the pilots powers their ships up again; what was switched off stays off.
    ImportPoweredDownComponents();
    // Leaders are set here and not with the factions, because the people they refer to did not
    // exist then.
    ImportFactionLeaders();
    ImportJobs();
    ImportFactionAIExcludedUnits();
    ImportFactionMercenaryData();
    ImportFleetSpawners();
    ImportMissions();
    if (savedGame->Player) ImportGamePlayer();
    SetFreelancerFactionNames();
    ImportHudData();
    ImportFactionTransactions();
    ImportWorld();
    ImportMoons();
    // Goes by the version the game was begun in, not by the one that wrote the file; RunRepairs
    // uses the latter.
    FixUpPlanetsAndMoons(savedGame->Header.CreatedVersion);
    ImportFactionBountyBoards();
    ImportTriggerGroups();
    ImportDitchedUnits();
    // Comes after the passes that create the saved objects, so the saved counters replace whatever
    // creating those objects has made of them.
    ImportEngineData();
    ImportPlayerUnitFleetSettings();
    ImportDefaultPlayerFleetSettings();
    ImportTractoringUnits();
    // Stays last because the repairs read finished links: which pilot sits in which ship, which
    // fleet he flies with and where the gates lead.
    RunRepairs();
}

// Reports a record whose unit is not there and returns; the callers then go on with their next
// record. A missing unit is thus no reason to stop in these passes, unlike a missing docked unit
// in ImportHangars.
void SaveGameModelImporter170::MissingUnitMessage(int unitId) {
    Log::Error("SaveGameReader: Cannot find unit ID: {0}", unitId);
}

// Warns of cargo that is left out, and the load goes on. An unknown class with a quantity of 5
// gives a warning; the same class with 0, or class None with 5, gives none.
void SaveGameModelImporter170::UnknownCargoClassMessage(const Unit& unit, ModelCargoClass cargoClass, int quantity) {
    if (cargoClass == ModelCargoClass::None || quantity <= 0) return;  // nothing is lost
    Log::Warning("SaveGameReader: Unknown cargo class ID: {0} when loading {1} units of cargo into {2}",
                 static_cast<int>(cargoClass), quantity, unit);
}

// The record serves as a key and nothing but its id is read. A null record gives an empty
// reference, as does an id the engine does not know, so callers have to test the result.
Ref<Unit> SaveGameModelImporter170::FindUnit(const ModelUnit* record) const {
    return record ? engine->GetUnitByid(record->Id) : Ref<Unit>();
}

// Keeps "no target" apart from a target at the origin by passing an absent value through as
// absent. Sector, unit and fleet are looked up independently, so one of them can stay empty while
// the others are filled.
std::optional<SectorTarget> SaveGameModelImporter170::ImportSectorTarget(
    const std::optional<ModelSectorTarget>& target) const {
    if (!target) return std::nullopt;
    SectorTarget result;
    result.SectorPosition = Finite(ToVector3(target->Position));
    result.sector = engine->GetSectorById(IdOf(target->Sector));
    result.TargetUnit = engine->GetUnitByid(IdOf(target->TargetUnit));
    result.TargetFleet = engine->GetFleetByid(IdOf(target->TargetFleet));
    // Taken from the file and not worked out from the lookups above, so it still tells that there
    // was a target when the object itself can no longer be found.
    result.HadSceneObject = target->HadValidTarget;
    return result;
}

void SaveGameModelImporter170::ImportHeader() {
    WorldBase& world = *engine->GetWorld();
    const ModelHeader& header = savedGame->Header;
    world.SaveGameCount = header.SaveNumber;
    world.CreatedVersion = header.CreatedVersion;
    world.ScenarioTitle = header.ScenarioTitle;
    world.ScenarioAuthor = header.ScenarioAuthor;
    world.ScenarioAuthoringTool = header.ScenarioAuthoringTool;
    world.ScenarioDescription = header.ScenarioDescription;
    world.ScenarioDateYear = header.GameStartDate.GetYear();
    world.ScenarioDateMonth = header.GameStartDate.GetMonth();
    world.ScenarioDateDay = header.GameStartDate.GetDay();
    world.ScenarioDateHour = header.GameStartDate.GetHour();
    world.ScenarioDateMinute = header.GameStartDate.GetMinute();
    // A negative or non-finite time would put the clock before the start of the scenario, so it is
    // held at 0 or above: -5 becomes 0. ImportWorld later counts the next freelancer spawn from
    // this clock.
    engine->ChangeScenarioElapsedTime(std::max(0.0, Finite(header.SecondsElapsed)));
}

// Sectors

void SaveGameModelImporter170::ImportSectors() {
    // Without the template no sector can be built, and units, factions and fleets would have no
    // place to refer to, so the load ends before anything is created.
    const Ref<Sector> prefab = GameSettings::Current().LoadGameScenePrefab;
    if (!prefab) throw std::runtime_error("The game settings name no sector template for loaded games");
    for (const ModelSector& record : savedGame->Sectors) {
        Sector& sector = *Instantiate(*prefab);
        sector.GetObject().SetLocalPosition({});
        // The saved id is in place before Init runs, so Init works with that id. Factions, units,
        // fleets, passenger groups and people are set up in the same order, and later passes find
        // them by these ids.
        sector.UniqueId = record.Id;
        sector.Init();
        sector.Name = record.Name;
        sector.GetObject().SetName(record.Name);
        sector.MapPosition = Finite(ToVector3(record.MapPosition));
        sector.Description = record.Description;
        // The second argument of Finite is the value that stands in for a number that is not
        // finite. For a multiplier that is 1, which leaves the distance unchanged.
        sector.GateDistanceMultiplier = Finite(record.GateDistanceMultiplier, 1);
        sector.RandomSeed = record.RandomSeed;
        sector.SetBackgroundRotation(Euler(Finite(ToVector3(record.BackgroundRotation))));
        sector.AmbientLightColor = ToColor(record.AmbientLightColor);
        sector.DirectionLightColor = ToColor(record.DirectionLightColor);
        sector.LightRotation = Euler(Finite(ToVector3(record.DirectionLightRotation)));
        sector.SetLastTimeChangedControl(Finite(record.LastTimeChangedControl));
        sector.LightDirectionFudge = Finite(record.LightDirectionFudge);
        const Version created = savedGame->Header.CreatedVersion;
        // The seed was given when the game was begun, and later saves carry it along, so the test
        // asks for the creating version. A game begun in 2.0.10 and saved again since is repaired;
        // one begun in 2.0.12 that has the same seed keeps it.
        if (sector.RandomSeed == BrokenSectorSeed && (created == Version{2, 0, 10} || created == Version{2, 0, 11}))
            sector.AssignRandomSeed();
        // The component is added just for sectors whose record has a look of its own; the others
        // go without one.
        if (record.CustomAppearance) {
            const ModelSectorAppearance& look = *record.CustomAppearance;
            SpaceConstructorParams& params =
                sector.GetObject().AddComponent<CustomSectorAppearance>()->spaceConstructorParams;
            params.nebulaBrightness = look.nebulaBrightness;
            params.NebulaColors = look.NebulaColors;
            params.NebulaStyles = look.NebulaStyles;
            // A value that is not finite leaves the component's own default standing, here and for
            // the star intensity.
            params.NebulaComplexity = Finite(look.NebulaComplexity, params.NebulaComplexity);
            // Held to a range because the count comes straight from the file: 500 becomes 64 and
            // -3 becomes 0. The texture count below has a lower limit and no upper one.
            params.NebulaCount = std::clamp(look.NebulaCount, 0, MaxNebulaCount);
            params.NebulaTextureCount = std::max(0, look.NebulaTextureCount);
            params.StarsIntensity = Finite(look.StarsIntensity, params.StarsIntensity);
            params.starsCount = look.starsCount;
        }
    }
}

// Factions

void SaveGameModelImporter170::ImportFactions() {
    // One template serves for all saved factions; what tells them apart comes from their records.
    const Ref<Faction> prefab = GameController::Instance()->GenericFactionPrefab;
    if (!prefab) throw std::runtime_error("The game controller names no faction template");
    for (const ModelFaction& record : savedGame->Factions) {
        Faction& faction = *Instantiate(*prefab);
        faction.UniqueId = record.Id;
        faction.Init();
        faction.Name = record.CustomName;
        faction.ShortName = record.CustomShortName;
        // A custom name takes precedence, and the generated ids are then not read at all. With a
        // blank one the faction is named from its two ids.
        if (Strings::IsBlank(record.CustomName)) {
            faction.SetGeneratedNameId(record.GeneratedNameId);
            faction.SetGeneratedSuffixId(record.GeneratedSuffixId);
            if (engine->factionNames) {
                // Reserving marks the name as taken, so a faction spawned later does not get the
                // same one. A negative id stands for no name part and is not reserved.
                if (record.GeneratedNameId >= 0) engine->factionNames->ReserveName(record.GeneratedNameId);
                if (record.GeneratedSuffixId >= 0) engine->factionNames->ReserveSuffix(record.GeneratedSuffixId);
            }
            if (faction.HasGeneratedName()) faction.UpdateGeneratedName();
        }
        // Waits until the name is settled, whether custom or generated, so that the object carries
        // the final one.
        faction.GetObject().SetName(faction.Name);
        faction.ChangeHomeSector(engine->GetSectorById(IdOf(record.HomeSector)));
        // Set after the home sector, so that a saved position has the last word over whatever the
        // change of sector does. Without a saved one the faction keeps what that change left.
        if (record.HomeSectorPosition) faction.SetHomeSectorPosition(Finite(ToVector3(*record.HomeSectorPosition)));
        faction.SetCredits(record.Credits);
        faction.Description = record.Description;
        faction.IsCivilian = record.IsCivilian;
        faction.factionType = record.factionType;
        // A trait that is not a finite number falls back to the middle value of 0.5 and so does
        // not push the faction to either extreme.
        faction.Aggression = Finite(record.Aggression, 0.5f);
        faction.Virtue = Finite(record.Virtue, 0.5f);
        faction.Greed = Finite(record.Greed, 0.5f);
        faction.Cooperation = Finite(record.Cooperation, 0.5f);
        faction.TradeEfficiency = Finite(record.TradeEfficiency, 0.5f);
        faction.DynamicFactionAttitudes = record.DynamicRelations;
        faction.WakeUp();
        faction.ShouldFactionShowMissionSpecs = record.ShowJobBoards;
        faction.CreateMissions = record.CreateJobs;
        faction.RequisitionPointMultiplier = Finite(record.RequisitionPointMultiplier, 1);
        faction.DestroyWhenNoUnits = record.DestroyWhenNoUnits;
        faction.MinAIUnitControllerCombatEfficiency = Finite(record.MinNpcCombatEfficiency, 0.25f);
        faction.MaxAIUnitControllerCombatEfficiency = Finite(record.MaxNpcCombatEfficiency, 1);
        faction.AdditionalRpProvision = record.AdditionalRpProvision;
        faction.TradeIllegalGoods = record.TradeIllegalGoods;
        faction.SetSpawnTime(Finite(record.SpawnTime));
        faction.SetHighestEverNetWorth(record.HighestEverNetWorth);
        faction.pilotRankingSystem = engine->GetPilotRankingSystemById(record.RankingSystemId);
        // A negative id means that no preference was saved, and the template's style stays.
        if (record.PreferredFormationId >= 0)
            faction.PreferredFormationStyle = FindFormationStyle(record.PreferredFormationId);
        if (record.CustomSettings) {
            // Settings that the template brings along are reused. The call makes them when there
            // are none, so the reference handed to the next line has an object behind it.
            if (!faction.AISettings) faction.CreateAISettingsIfNull();
            ImportFactionAISettings(*record.CustomSettings, *faction.AISettings);
        }
        if (record.Stats) {
            faction.CreateStats();
            ImportFactionStats(*faction.Stats, *record.Stats);
        }
        // Emptied first so that entries of the template do not mix with the saved ones. The set
        // holds sector ids and not references. For files up to 2.0.18, RunRepairs empties it again
        // for factions other than the player's.
        faction.GetAutopilotExcludedSectors().clear();
        for (const ModelSector* sector : record.AutopilotExcludedSectors)
            if (sector) faction.GetAutopilotExcludedSectors().insert(sector->Id);
        faction.SetFactionTypeInfo(faction.FindFactionTypeInfo());
        if (const Ref<AvatarController> avatars = GameController::Instance()->avatarController) {
            // Profiles are appended to those the template already has, in saved order; an id that
            // the controller does not know is passed over.
            for (const uint8_t id : record.AvatarProfileIds)
                if (const Ref<AvatarProfile> profile = avatars->GetAvatarProfileById(id))
                    faction.PersonAvatarProfiles.push_back(profile);
        }
    }
}

// Units

Ref<Unit> SaveGameModelImporter170::CreateUnit(EngineKVO& engine, int id, int unitClassId, int sectorId) {
    // Builds a unit from the template of its class, registers it under the given id and puts it in
    // its sector. A class that is unknown or has no template gives a logged error and an empty
    // reference, so the caller decides whether that is fatal; ImportUnit takes it to be.
    const Ref<UnitClass> unitClass = engine.GetUnitClassById(unitClassId);
    if (!unitClass || !unitClass->UnitPrefab) {
        Log::Error("EngineIO: Unknown unitclass UniqueID: \"{0}\"", unitClassId);
        return {};
    }
    const Ref<Unit> unit = Instantiate(*unitClass->UnitPrefab);
    unit->SetUniqueId(id);
    unit->Init(false);
    unit->SetSector(engine.GetSectorById(sectorId));
    return unit;
}

void SaveGameModelImporter170::ImportUnits() {
    Log::Info("Importing {0} units", savedGame->Units.size());
    for (const ModelUnit& record : savedGame->Units) ImportUnit(record);
    // Names are applied in a walk of their own, after the last unit has been created and filled. A
    // blank name leaves the unit as it was named on creation, and the saved short name is then
    // skipped too.
    for (const ModelUnit& record : savedGame->Units) {
        if (Strings::IsBlank(record.Name)) continue;
        if (const Ref<Unit> unit = engine->GetUnitByid(record.Id)) {
            unit->UnitName = record.Name;
            unit->UnitShortName = record.ShortName;
        } else {
            MissingUnitMessage(record.Id);
        }
    }
}

// Creates one unit and fills in what belongs to it alone. Each optional block is applied when the
// record holds that data and, for blocks tied to a component, when the unit made from the class
// has that component; otherwise the block is passed over without a message.
void SaveGameModelImporter170::ImportUnit(const ModelUnit& record) {
    // Two units of one id would each take the other's references; a file that holds them is not sound.
    if (record.Id < 0 || engine->GetUnitByid(record.Id))
        throw std::runtime_error(Format("The saved unit id {0} is not free", record.Id));
    // The class id is the one value here with no substitute: without a class there is no template
    // to build from, and later records that refer to this unit would point at nothing.
    const Ref<Unit> unit = CreateUnit(*engine, record.Id, static_cast<int>(record.Class), IdOf(record.Sector));
    if (!unit)
        throw std::runtime_error(
            Format("Cannot create unit {0}: no unit class has the id {1}", record.Id, static_cast<int>(record.Class)));
    // Reads the unit back through the same lookup that later passes use. If it were not found
    // there, its cargo, health, docking and pilot would all be lost one after another, so the load
    // stops at once.
    if (engine->GetUnitByid(record.Id) != unit)
        throw std::runtime_error(Format("Unit {0} could not be registered under its saved id", record.Id));
    unit->Seed = record.Seed;
    unit->GetObject().SetLocalPosition(Finite(ToVector3(record.Position)));
    // A planet keeps its rotation as plain angles in its own component. For other units the same
    // three angles are turned into a rotation of the scene object.
    if (const Ref<UnitPlanet> planet = unit->GetComponent<UnitPlanet>())
        planet->Rotation = Finite(ToVector3(record.Rotation));
    else
        unit->GetObject().SetLocalRotation(Euler(Finite(ToVector3(record.Rotation))));
    unit->SetFaction(engine->GetFactionByid(IdOf(record.Faction)));
    unit->RpProvision = record.RpProvision;
    // Concerns a unit that is itself a container of cargo. What a ship or station carries in its
    // hold is read later, in ImportUnitCargos.
    if (record.CargoData && unit->CargoComponent) {
        Cargo& cargo = *unit->CargoComponent;
        // A class that the game does not have leaves a container of nothing, which nobody reaches for.
        const ModelCargoClass cargoClass = record.CargoData->CargoClass;
        cargo.SetCargoClass(engine->GetCargoClassById(static_cast<int>(cargoClass)));
        cargo.Quantity = record.CargoData->Quantity;
        if (!cargo.GetCargoClass()) UnknownCargoClassMessage(*unit, cargoClass, cargo.Quantity);
        cargo.Expires = record.CargoData->Expires;
        cargo.SetSpawnTime(Finite(record.CargoData->SpawnTime));
        // Works from the load, so class and quantity have to be set before it. A health figure in
        // the record replaces the result later, in ImportDestructableUnits.
        cargo.SetHealthBasedOnVolume();
    }
    if (record.DebrisData && unit->DebrisComponent) {
        UnitDebris& debris = *unit->DebrisComponent;
        // A negative quantity counts as none.
        debris.ScrapQuantity = std::max(0, record.DebrisData->ScrapQuantity);
        debris.Expires = record.DebrisData->Expires;
        debris.SetExpiryTime(Finite(record.DebrisData->ExpiryTime));
        debris.RelatedUnitClass = engine->GetUnitClassById(static_cast<int>(record.DebrisData->RelatedUnitClass));
        debris.UpdateName();
    }
    if (record.AsteroidData) {
        if (const Ref<Asteroid> asteroid = unit->GetAsteroid())
            asteroid->RemainingYield = record.AsteroidData->RemainingYield;
    }
    if (record.ShipTraderData) {
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        // Files of earlier versions gave every unit whose class sells ships an empty list of its own; taken as
        // the unit's own, it would hide its class's offers and the yard would sell nothing.
        const bool emptyListOfOldFile = holder && record.ShipTraderData->Items.empty() &&
                                        !holder->GetCustomShipTrader() && holder->FindShipTrader();
        // A list with entries is taken over in any case. An empty one is skipped when the unit has
        // no trader of its own but one can be found for it; a unit that already has its own trader
        // accepts the empty list.
        if (holder && !emptyListOfOldFile) {
            // An existing trader is extended and not replaced, which is why duplicates have to be
            // trimmed after the loop.
            Ref<UnitShipTrader> trader = holder->GetCustomShipTrader();
            if (!trader) trader = holder->GetObject().AddComponent<UnitShipTrader>();
            for (const ModelUnitShipTraderItem& item : record.ShipTraderData->Items) {
                const Ref<UnitClass> offered = engine->GetUnitClassById(static_cast<int>(item.UnitClass));
                // An offer whose class the game does not know is dropped, since an entry without a
                // class could not be built or sold.
                if (!offered) continue;
                UnitShipTraderItem& added = trader->ShipTradeItems.emplace_back();
                added.unitClass = offered;
                added.SellMultiplier = Finite(item.SellMultiplier, 1);
            }
            // The template's own offers are in the list already: saving and loading must not add them again.
            trader->TrimDuplicates();
            // Comes after the list is complete and trimmed, so that the holder takes up the trader
            // in its final state.
            holder->UpdateShipTraderReference();
        }
    }
    if (record.ProjectileData) {
        if (const Ref<Projectile> projectile = unit->GetComponent<Projectile>()) {
            const ModelUnitProjectileData& data = *record.ProjectileData;
            projectile->SetSourceUnit(FindUnit(data.SourceUnit));
            projectile->SetTarget(FindUnit(data.TargetUnit));
            projectile->SetFireTime(Finite(data.FireTime));
            projectile->SetRemainingMovement(Finite(data.RemainingMovement));
            // Put together as a fresh value and handed over whole, so a field that is not set here
            // has the default of the type and not what the projectile's template had.
            DamageType damage;
            damage.Damage = Finite(data.DamageType.Damage);
            damage.MiningDamage = Finite(data.DamageType.MiningDamage);
            damage.shieldDamageType = data.DamageType.shieldDamageType;
            projectile->SetDamage(damage);
        }
    }
    // Radius and mass are optional, and an absent value keeps that of the class. A value that is
    // not finite keeps it as well, while a negative one becomes 0.
    if (record.Radius) unit->Radius = std::max(0.0f, Finite(*record.Radius, unit->Radius));
    if (record.Mass) unit->Mass = std::max(0.0f, Finite(*record.Mass, unit->Mass));
    // Has to follow the radius above: called earlier, it would work with the radius of the
    // template and not with the saved one.
    if (const Ref<UnitGasCloud> cloud = unit->GetComponent<UnitGasCloud>()) cloud->ApplyRadius();
    if (!Strings::IsBlank(record.CustomClassName)) unit->ClassName = record.CustomClassName;
}

// Restores the holds of ships and stations. A unit whose record has no cargo data keeps what
// creation gave it; one with an empty item list ends up with an empty hold.
void SaveGameModelImporter170::ImportUnitCargos() {
    for (const ModelUnit& record : savedGame->Units) {
        if (!record.ComponentUnitData || !record.ComponentUnitData->CargoData) continue;
        const Ref<Unit> unit = engine->GetUnitByid(record.Id);
        if (!unit) {
            MissingUnitMessage(record.Id);
            continue;
        }
        const Ref<CargoBayComponent> bay = unit->GetCargoBayComponent();
        if (!bay) continue;
        // Clears the hold first, because the items below are added to what is there. With 20 units
        // from creation and 50 in the file, the hold would otherwise end up with 70.
        bay->RemoveAllCargo();
        for (const ModelComponentUnitCargoDataItem& item : record.ComponentUnitData->CargoData->Items) {
            const Ref<CargoClass> cargoClass = engine->GetCargoClassById(static_cast<int>(item.CargoClass));
            if (!cargoClass)
                UnknownCargoClassMessage(*unit, item.CargoClass, item.Quantity);
            else if (item.Quantity > 0)
                bay->AddToCargo(*cargoClass, item.Quantity, true);
        }
    }
}

// No sector is active while a game loads, so nothing has its in-scene form yet: each unit that was moving is given
// one now, to hold its motion until the player's sector becomes the active one. Only one sector was active when the
// file was written; a unit that claims motion in another is left at rest.
void SaveGameModelImporter170::ImportActiveUnits() {
    // Stays empty until the first unit that qualifies, and that unit's sector then counts as the
    // active one for the rest of the walk.
    Ref<Sector> activeSector;
    for (const ModelUnit& record : savedGame->Units) {
        if (!record.ActiveData) continue;
        const Ref<Unit> unit = engine->GetUnitByid(record.Id);
        if (!unit) {
            MissingUnitMessage(record.Id);
            continue;
        }
        // A unit without a sector cannot tell which sector was active, and a docked one has no
        // motion of its own. Both are left out before they can decide the active sector.
        if (!unit->GetSector() || unit->IsDocked()) continue;
        if (!activeSector) activeSector = unit->GetSector();
        // With moving units saved in sectors 3, 3 and 7, in that order, sector 3 is the active one
        // and the unit in 7 is logged and stays at rest.
        if (unit->GetSector() != activeSector) {
            Log::Warning("Unit {0} has motion saved outside the active sector {1}", *unit, activeSector);
            continue;
        }
        // Has to come before the in-scene form is asked for, as that form comes into being with
        // this call. The check after it covers units that get none.
        unit->SetIsActiveInEngine(true);
        const Ref<ActiveUnit> active = unit->GetActiveUnit();
        if (!active) continue;
        if (const Ref<Rigidbody> body = active->GetUnitRigidBody())
            body->SetVelocity(Finite(ToVector3(record.ActiveData->Velocity)));
        if (const Ref<ActiveUnitShip> ship = active->GetActiveUnitShip())
            ship->SetCurrentTurn(Finite(record.ActiveData->CurrentTurn));
    }
}

// Applies saved health, damage and protection to units that can be destroyed. It runs after
// ImportUnits has given containers a health based on their load, and so has the last word on that
// figure.
void SaveGameModelImporter170::ImportDestructableUnits() {
    for (const ModelUnit& record : savedGame->Units) {
        // Passes over records that hold nothing out of the ordinary, leaving such units as
        // created. The damage test is written as a negated comparison so that a value that is not
        // a number counts as no damage.
        if (!record.HealthData && !(record.TotalDamagedReceived > 0) && !record.IsInvulnerable &&
            !record.AvoidDestruction)
            continue;
        const Ref<Unit> unit = engine->GetUnitByid(record.Id);
        if (!unit) {
            MissingUnitMessage(record.Id);
            continue;
        }
        const Ref<DestructableUnit> destructable = unit->GetDestructable();
        if (!destructable) continue;
        if (record.HealthData) {
            destructable->SetIsDestroyed(record.HealthData->IsDestroyed);
            // A container's health stands on its load and passes its class's maximum (100 against up to 1,000):
            // a file's figure is held within what the unit can have, not within what its class gives a ship.
            const float health = Finite(record.HealthData->Health, destructable->GetCurrentHealth());
            // Take a container saved at 700 with a limit of 1,000: this branch keeps the 700.
            // ClampHealth in the other branch would cut it to the class's maximum of 100 and make
            // a heavy load fragile after loading.
            if (unit->CargoComponent) {
                destructable->SetCurrentHealth(
                    Clamp(health, 0, GameSettings::Current().gameplaySettings->CargoMaxHealth));
            } else {
                destructable->SetCurrentHealth(health);
                destructable->ClampHealth();
            }
        }
        if (record.TotalDamagedReceived > 0) destructable->SetTotalDamageReceived(Finite(record.TotalDamagedReceived));
        // The file stores the opposite of the live flag, so false in the record means that
        // destruction is allowed.
        destructable->AllowDestruction = !record.AvoidDestruction;
        destructable->IsInvulnerable = record.IsInvulnerable;
    }
}

// Groups are stored under a unit's record but are created as objects of their own. It is a
// separate walk over the units because source and destination may be units that stand later in the
// list.
void SaveGameModelImporter170::ImportPassengerGroups() {
    for (const ModelUnit& record : savedGame->Units) {
        if (record.PassengerGroups.empty()) continue;
        const Ref<Unit> unit = engine->GetUnitByid(record.Id);
        if (!unit) continue;
        for (const ModelPassengerGroup& groupRecord : record.PassengerGroups) {
            const Ref<PassengerGroup> group = PassengerGroup::Create();
            group->UniqueId = groupRecord.Id;
            group->Init();
            // The unit comes from the group's own record and not from the unit record that
            // contains it.
            group->SetCurrentUnit(engine->GetUnitByid(IdOf(groupRecord.Unit)));
            group->Source = FindUnit(groupRecord.SourceUnit);
            group->Destination = FindUnit(groupRecord.DestinationUnit);
            group->PassengerCount = std::max(0, groupRecord.PassengerCount);
            group->ExpiryTime = Finite(groupRecord.ExpiryTime);
            // A negative revenue means that none was saved. The cached value is then left alone,
            // while a saved 0 is a real figure and is taken over.
            if (groupRecord.Revenue >= 0) group->CachedRevenue = groupRecord.Revenue;
        }
    }
}

// Links gates after the units exist, so two gates can lead to each other whichever of them comes
// first in the file. Wormhole data on a unit that is no wormhole ends the load, because the
// records then contradict one another.
void SaveGameModelImporter170::ImportWormholes() {
    for (const ModelUnit& record : savedGame->Units) {
        if (!record.WormholeData) continue;
        const Ref<Unit> unit = engine->GetUnitByid(record.Id);
        if (!unit) {
            MissingUnitMessage(record.Id);
            continue;
        }
        const ModelUnitWormholeData& data = *record.WormholeData;
        const Ref<Wormhole> wormhole = unit->GetWormholeComponent();
        if (!wormhole)
            throw std::runtime_error("EngineIO: Unit " + std::to_string(record.Id) +
                                     " has wormhole data but is no wormhole");
        // A target that is absent or not found leaves the gate unlinked, and the load goes on. One
        // that is found but is no wormhole is treated as a broken file.
        if (const Ref<Unit> target = FindUnit(data.TargetWormholeUnit)) {
            if (!target->GetWormholeComponent())
                throw std::runtime_error("EngineIO: Wormhole " + std::to_string(record.Id) + " leads to unit " +
                                         std::to_string(target->GetUniqueId()) + ", which is no wormhole");
            wormhole->TargetGate = target->GetWormholeComponent();
            // Follows the assignment because the call has to see the new target.
            wormhole->OnTargetGateChanged();
        }
        wormhole->IsUnstable = data.IsUnstable;
        wormhole->SetNextUnstableChgTargetTime(Finite(data.UnstableNextChangeTargetTime));
        wormhole->ManualTargetSectorPosition = Finite(ToVector3(data.UnstableTargetPosition));
        wormhole->ManualTargetRotation = Finite(ToVector3(data.UnstableTargetRotation));
        wormhole->SetManualTargetSector(engine->GetSectorById(IdOf(data.UnstableTargetSector)));
    }
}

// Puts docked units into their bays. Host, docked unit and hangar have to exist by now, so the
// components must have been imported before. A missing host is logged and skipped, whereas a
// docked unit or bay that cannot be found ends the load.
void SaveGameModelImporter170::ImportHangars() {
    for (const ModelUnit& record : savedGame->Units) {
        if (!record.ComponentUnitData || !record.ComponentUnitData->DockData) continue;
        const Ref<Unit> unit = engine->GetUnitByid(record.Id);
        if (!unit) {
            MissingUnitMessage(record.Id);
            continue;
        }
        const auto& items = record.ComponentUnitData->DockData->Items;
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        const Ref<UnitHangar> hangar = holder ? holder->GetHangarComponent() : Ref<UnitHangar>();
        // An empty list on a unit without a hangar is harmless and passes. The check also
        // guarantees the hangar used in the loop below, since the loop body runs just when there
        // are items.
        if (!hangar && !items.empty())
            throw std::runtime_error("EngineIO: Unit " + std::to_string(record.Id) + " docks ships but has no hangar");
        for (const ModelComponentUnitDockDataItem& item : items) {
            const Ref<Unit> docked = FindUnit(item.DockedUnit);
            if (!docked)
                throw std::runtime_error("EngineIO: Unknown docked unit. iD: " + std::to_string(IdOf(item.DockedUnit)));
            // The bay id counts within this one hangar and says nothing outside it, hence the unit
            // id in the error message.
            const Ref<UnitHangarBay> bay = hangar->GetBayById(item.BayId);
            if (!bay)
                throw std::runtime_error(Format("EngineIO: Unknown bay iD: {0} of unit {1}", item.BayId, record.Id));
            // A unit in itself, or in a ring of hosts, would have no outermost carrier.
            for (Ref<Unit> host = unit; host;
                 host = host->GetComponents() && host->GetComponents()->GetDockedInHangar()
                            ? host->GetComponents()->GetDockedInHangar()->GetUnitComponents()->GetUnit()
                            : Ref<Unit>())
                if (host == docked)
                    throw std::runtime_error(Format("EngineIO: Unit {0} cannot dock in {1}, which it carries",
                                                    docked->GetUniqueId(), record.Id));
            // Done after the walk up the chain of hosts. To dock ship 5 in carrier 9, the walk
            // visits 9 and then whatever 9 is docked in, and meeting 5 there ends the load. As a
            // docking is made after its own check, no ring can form here that would keep the walk
            // from ending.
            if (const Ref<UnitComponentHolder> dockedHolder = docked->GetComponents())
                dockedHolder->SetDockedInHangarBay(bay);
        }
    }
}

// Fleets and people

void SaveGameModelImporter170::ImportFleets() {
    // Fleets are created empty. Their ships are not listed in the record: pilots join one by one
    // in ImportNpcPilot, which finds the fleet by its id.
    for (const ModelFleet& record : savedGame->Fleets) {
        const Ref<Fleet> fleet = NewSceneObject<Fleet>();
        fleet->GetObject().SetActive(record.IsActive);
        fleet->UniqueId = record.Id;
        fleet->Seed = record.Seed;
        fleet->Init();
        fleet->SetSector(engine->GetSectorById(IdOf(record.Sector)));
        fleet->GetObject().SetLocalPosition(Finite(ToVector3(record.Position)));
        // The saved rotation is already a quaternion here, unlike that of units and sectors, which
        // is kept as angles.
        fleet->GetObject().SetLocalRotation(ToQuaternion(record.Rotation));
        fleet->SetFaction(engine->GetFactionByid(IdOf(record.Faction)));
        fleet->SetHomeBase(ImportSectorTarget(record.HomeBase));
        fleet->ExcludeFromFactionAI = record.ExcludeFromFactionAI;
        fleet->FleetStrategy = record.Strategy;
        const auto formation = engine->GetFleetFormationById(record.FormationId);
        // An unknown formation id gives the engine's default, so that the fleet is not left
        // without a formation because of its file.
        fleet->SetFleetFormation(formation ? formation : engine->GetDefaultFleetFormation());
        if (record.FleetSettings) {
            // Reuses settings the fleet already has. The player's part, if there is one, is
            // written into the same object afterwards and so prevails where both set the same
            // value.
            if (!fleet->Settings) fleet->Settings = fleet->GetObject().AddComponent<FleetSettings>();
            ImportFleetSettings(*record.FleetSettings, *fleet->Settings);
            if (record.FleetSettings->PlayerFleetSettings)
                ImportPlayerFleetSettings(*record.FleetSettings->PlayerFleetSettings, *fleet->Settings);
        }
        if (!Strings::IsBlank(record.Name)) fleet->Name = record.Name;
    }
}

// Has to run after units and factions, since a person is seated and given a faction straight away.
// Joining a fleet is left to ImportNpcs.
void SaveGameModelImporter170::ImportPeople() {
    LogWrapper::Log(Format("EngineIO Reading {0} people...", savedGame->People.size()), engine, 2);
    for (const ModelPerson& record : savedGame->People) ImportPerson(record);
}

void SaveGameModelImporter170::ImportPerson(const ModelPerson& record) {
    // Points at the player's entry within the saved list of people. It is compared by address
    // further down, so the record has to be passed by reference; a copy would not be recognised as
    // the player.
    const ModelPerson* playerRecord = savedGame->Player ? savedGame->Player->Person : nullptr;
    const Ref<WorldBase> world = engine->GetWorld();
    const Ref<Person> person = NewSceneObject<Person>();
    person->UniqueId = record.Id;
    person->Init();
    const Ref<CharacterNames> names = engine->characterNames;
    // Three cases: a negative first-name id, say -1, means a custom name; a pair of ids the name
    // list knows is kept; a pair that gives an empty name is logged and replaced by a newly
    // generated one.
    if (record.GeneratedFirstNameId < 0) {
        person->CustomName = record.CustomName;
        person->CustomShortName = record.CustomShortName;
    } else if (names && !names->GetName(record.GeneratedFirstNameId, record.GeneratedLastNameId).empty()) {
        person->SetHasGeneratedName(true);
        person->SetGeneratedFirstNameId(record.GeneratedFirstNameId);
        person->SetGeneratedLastNameId(record.GeneratedLastNameId);
    } else {
        Log::Warning("Pilot: {0} - Read unknown first ({1}) or last ({2}) name index. Generating new name...",
                     record.Id, record.GeneratedFirstNameId, record.GeneratedLastNameId);
        if (names) names->GenerateName(*person);
    }
    // Comes after the three cases above, so that the displayed name is formed from whichever of
    // them applied.
    person->RefreshName();
    person->CustomTitle = record.CustomTitle;
    // What a scene authored is gone by now, so a saved dialog is normally not found.
    person->CommsHandler = world ? world->GetDialogById(record.DialogId) : Ref<DialogBase>();
    person->IsMale = record.IsMale;
    person->IsAutoPilot = record.IsAutoPilot;
    person->SetFaction(engine->GetFactionByid(IdOf(record.Faction)));
    person->DestroyGameObjectOnKill = record.DestroyGameObjectOnKill;
    Ref<Unit> unit;
    // A person in no unit is normal and passes without a message. A unit that was saved but cannot
    // be found is logged, and the person is kept without one.
    if (record.CurrentUnit && record.CurrentUnit->Id >= 0) {
        unit = engine->GetUnitByid(record.CurrentUnit->Id);
        if (!unit)
            Log::Error("Pilot id: {0} ({1}) is assigned to non-existant unit (id: {2})", record.Id, person->Name,
                       record.CurrentUnit->Id);
    }
    // The unit has to be set before the pilot flag, because the check below asks the person for
    // the unit. A person saved as pilot but left without a unit is not made a pilot.
    person->SetCurrentUnit(unit);
    if (record.IsPilot && !person->GetCurrentUnit())
        Log::Error("Pilot id: {0} ({1}) is assigned as pilot but does not have a unit", record.Id, person->Name);
    else
        person->SetIsPilot(record.IsPilot);
    person->Seed = record.Seed;
    person->SetKills(record.Kills);
    person->Deaths = record.Deaths;
    person->Properness = Finite(record.Properness, 0.5f);
    person->Aggression = Finite(record.Aggression, 0.5f);
    person->Greed = Finite(record.Greed, 0.5f);
    person->ChangeRank(engine->GetPilotRankById(record.RankId));
    if (const Ref<AvatarController> avatars = GameController::Instance()->avatarController)
        person->avatarProfile = avatars->GetAvatarProfileById(record.AvatarProfileId);
    person->dialogProfile = engine->GetDialogProfileById(record.DialogProfileId);
    // Fills the gap when the lookup above has found no profile, so it has to come after it.
    person->AutoAssignDialogProfileIfNone();
    // Makes this person the local player. It happens this early because ImportNpcs asks whether a
    // person is the local player, and the repairs ask for the local person and faction.
    if (&record == playerRecord) {
        const Ref<GamePlayer> player = person->GetObject().AddComponent<GamePlayer>();
        engine->SetLocalPlayer(player);
        player->CreateStatsIfNull();
    }
    if (record.NpcPilotSettings)
        ImportNpcPilotSettings(*record.NpcPilotSettings, *person->GetObject().AddComponent<NpcPilotSettings>());
}

// Gives AI pilots back to the people who had one. It follows the people and fleets because a pilot
// is attached to the first and joins the second.
void SaveGameModelImporter170::ImportNpcs() {
    for (const ModelPerson& record : savedGame->People) {
        if (!record.NpcPilot) continue;
        const Ref<Person> person = engine->GetPersonById(record.Id);
        if (!person) continue;
        // A skirmish team's AI once made a fleet of the player's ship, with a pilot of its own on the player's person,
        // and saves of such games keep that pilot. Taken back, it would fly whatever ship the player boards, and
        // from a station the player stands in it would try to join its fleet.
        if (person->IsLocalPlayer()) {
            Log::Warning("Leaving out the AI pilot saved with the player, of fleet {0}",
                         record.NpcPilot->Fleet ? record.NpcPilot->Fleet->Id : -1);
            continue;
        }
        // Reuses a pilot the person may already have, so that a person does not end up with two of
        // them.
        const Ref<NpcPilot> pilot = person->GetObject().GetOrAddComponent<NpcPilot>();
        person->FindNpcPilot();
        pilot->Init();
        ImportNpcPilot(*pilot, *person, *record.NpcPilot);
    }
}

// Sets the two removal flags first, so they hold for a pilot without a fleet as well. The fleet
// comes last, as joining it requires the person to be in a unit.
void SaveGameModelImporter170::ImportNpcPilot(NpcPilot& pilot, const Person& person, const ModelNpcPilot& record) {
    pilot.DestroyWhenNoUnit = record.DestroyWhenNoUnit;
    pilot.DestroyWhenNotPilotting = record.DestroyWhenNotPilotting;
    const ModelFleet* fleetRecord = record.Fleet;
    if (!fleetRecord || fleetRecord->Id < 0) return;
    if (!person.GetCurrentUnit())
        return Log::Error("Cannot assign pilot id: {0} ({1}) to Fleet: {2} as no ControlledUnit assigned",
                          person.UniqueId, person.Name, fleetRecord->Id);
    const Ref<Fleet> fleet = engine->GetFleetByid(fleetRecord->Id);
    // The error does not end the method: the empty reference is still passed on, which leaves the
    // pilot without a fleet.
    if (!fleet) Log::Error("Unknown Fleet id: {0}", fleetRecord->Id);
    pilot.SetFleet(fleet);
}

void SaveGameModelImporter170::ImportFactionLeaders() {
    for (const ModelFaction& record : savedGame->Factions) {
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        if (!faction || !record.Leader) continue;
        const Ref<Person> person = engine->GetPersonById(record.Leader->Id);
        if (!person) continue;
        // A leader has to belong to the faction he leads. A record that says otherwise is logged,
        // and the faction stays without the saved leader.
        if (person->GetFaction() != faction) {
            Log::Error(
                "Cannot assign person to be leader of faction as person doesn't belong to faction. Person ID: {0}. "
                "Faction ID: {1}",
                person->UniqueId, faction->UniqueId);
            continue;
        }
        faction->SetLeaderPerson(person);
    }
}

// The scenario

void SaveGameModelImporter170::ImportWorld() {
    WorldBase& world = *engine->GetWorld();
    const ModelScenarioData& data = savedGame->ScenarioData;
    const Ref<ScenarioOptions> options = world.GetScenarioOptions();
    if (!options) throw std::runtime_error("The world has no scenario options to load into");
    if (const Ref<RandomUniverseEventsController> events = engine->RandomEventsController) {
        events->GetObject().SetActive(data.HasRandomEvents);
        // With random events switched off the time is set to 0 and the saved figure is ignored.
        events->NextEventTime = data.HasRandomEvents ? Finite(data.NextRandomEventTime) : 0;
    }
    const Ref<WorldSeeder> seeder = world.Seeder;
    const Ref<CustomScenarioSeederSettings> custom = seeder && seeder->Settings
                                                         ? seeder->Settings->customScenarioSeederSettings
                                                         : Ref<CustomScenarioSeederSettings>{};
    if (custom && savedGame->SeedOptions) {
        const ModelSeedOptions& seedOptions = *savedGame->SeedOptions;
        custom->SeedFactionIntel = seedOptions.SeedFactionIntel;
        custom->SeedPassengerGroups = seedOptions.SeedPassengerGroups;
        custom->SeedCargoHolds = seedOptions.SeedCargoHolds;
        custom->SeedAbandonedShips = seedOptions.SeedAbandonedShips;
        custom->SeedAbandonedCargo = seedOptions.SeedAbandonedCargo;
    }
    // Applies when the world is of this scenario type and the file has data for it. With just one
    // of the two, the block is skipped.
    if (auto* tradeRoute = dynamic_cast<TradeRouteScenarioWorld*>(&world); tradeRoute && data.TradeRouteScenarioData) {
        tradeRoute->SetNumBlackSailShipsDestroyed(data.TradeRouteScenarioData->NumBlackSailShipsDestroyed);
        tradeRoute->PirateFaction = engine->GetFactionByid(IdOf(data.TradeRouteScenarioData->PirateFaction));
    }
    // The presence of the spawner's record is itself the switch: a file without one turns faction
    // spawning off.
    options->FactionSpawningEnabled = data.FactionSpawner.has_value();
    if (engine->factionSpawner) engine->SetFactionSpawningEnabled(options->FactionSpawningEnabled);
    if (data.FactionSpawner && engine->factionSpawner) {
        FactionSpawner& spawner = *engine->factionSpawner;
        spawner.NextFactionSpawnTime = Finite(data.FactionSpawner->NextUpdate);
        const float between = spawner.Settings ? spawner.Settings->TimeBetweenMinorFactionSpawns : 0;
        // The file has no time for freelancers, so one is drawn afresh from the restored clock.
        // With 1,000 seconds elapsed, 600 between spawns and a draw of 0.25, the next is due at
        // 1,150. Without settings the interval is 0 and the spawn is due at once.
        spawner.NextFreelancerSpawnTime = engine->ScenarioElapsedTime + Random::Value() * between;
    }
    options->RespawnOnDeath = data.RespawnOnDeath;
    options->AllowTeleporting = data.AllowTeleporting;
    options->Permadeath = data.Permadeath;
    options->AsteroidRespawningEnabled = data.AsteroidRespawningEnabled;
    // Held between 0 and 1: a saved 3 becomes 1, and a value that is not finite becomes 0.5.
    options->AsteroidRespawnTime = std::clamp(Finite(data.AsteroidRespawnTime, 0.5f), 0.0f, 1.0f);
    options->AllowStationCapture = data.AllowStationCapture;
    options->AllowAbandonShip = data.AllowAbandonShip;
    // The flag is read from the two figures together. The elapsed seconds are passed as the header
    // holds them, not as ImportHeader has limited them, because the mark has to be read against
    // the figure in the file.
    world.HasCheated = DecodeCheatMark(data.NextProcessOtherEventsTime, savedGame->Header.SecondsElapsed);
}

// Continues the numbering of the saved game, so that new objects take up after the ids already
// given out. A file without this data leaves the counters as the load has made them.
void SaveGameModelImporter170::ImportEngineData() {
    if (!savedGame->EngineData) return;
    const ModelEngineData& data = *savedGame->EngineData;
    engine->UnitIdCounter = data.UnitIdCounter;
    engine->PlayerMessageIdCounter = data.PlayerMessageIdCounter;
    engine->PersonIdCounter = data.PersonIdCounter;
    engine->FactionIdCounter = data.FactionIdCounter;
    engine->FleetOrderIdCounter = data.FleetOrderIdCounter;
    engine->PassengerGroupIdCounter = data.PassengerGroupIdCounter;
    engine->JobIdCounter = data.JobIdCounter;
    engine->FleetIdCounter = data.FleetIdCounter;
    engine->SectorIdCounter = data.SectorIdCounter;
    engine->MissionIdCounter = data.MissionIdCounter;
    engine->PatrolPathIdCounter = data.PatrolPathIdCounter;
    engine->MissionObjectiveIdCounter = data.MissionObjectiveIdCounter;
}

// Goes by the version that wrote the file. A file of 2.0.15 skips the generator repair but gets
// the cargo repair and those for trade and excluded sectors; one of 2.0.19 gets just the three
// that do not depend on the version. The first block is not guarded, so an exception there ends
// the load.
void SaveGameModelImporter170::RunRepairs() {
    const Version version = savedGame->Header.version;
    if (version < MissingGeneratorsRepair) {
        FixUpMissingPowerGenerators();
        EnsureNpcPeopleDestroyedWhenKilled();
    }
    Guarded([&] { FixUpAIOrdersWithInfiniteMaxDuration(); });
    if (version < ReservedCargoRepair) Guarded([&] { FixUpInvalidCargo(); });
    // Runs before the gate crossings are resumed, so pilots who lose their seat have left their
    // fleets by the time the members are looked at.
    Guarded([&] { FixNpcsPilottingInvalidUnits(); });
    Guarded([&] { ResumeFleetsPassingGates(); });
    if (version > TradeIllegalGoodsRepair) return;
    Guarded([&] { engine->GetLocalFaction()->TradeIllegalGoods = true; });
    Guarded([&] {
        // The player's faction keeps its exclusions, and those of the other factions are dropped.
        const Ref<Faction> local = engine->GetLocalFaction();
        for (const Ref<Faction>& faction : engine->GetFactions())
            if (faction && faction != local) faction->GetAutopilotExcludedSectors().clear();
    });
}

// Ships of old saves may lack a generator: the generator bay gets its stock one back.
void SaveGameModelImporter170::FixUpMissingPowerGenerators() {
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector) continue;
        // The copy keeps the loop valid should installing a component change the sector's list of
        // units.
        for (const Ref<Unit>& ship : std::vector(sector->GetUnitsByType(UnitType::Ship))) {
            const Ref<UnitComponentHolder> holder = ship ? ship->GetComponents() : Ref<UnitComponentHolder>();
            // A ship that has a generator is left alone, even if it is not the stock one.
            if (!holder || holder->PowerGenerator) continue;
            for (const Ref<ComponentBay>& bay : holder->GetBays()) {
                if (!bay || !bay->bayType || bay->bayType->bayType != BayType::PowerGenerator) continue;
                // The search ends at the first generator bay whether or not that bay names a stock
                // component. A ship whose bay names none stays as it is.
                if (bay->InitialComponentClass) bay->InstallComponent(*bay->InitialComponentClass);
                break;
            }
        }
    }
}

// Stations of old saves may hold cargo that only the game itself may hand out.
void SaveGameModelImporter170::FixUpInvalidCargo() {
    // The classes are collected first and removed in a second loop, since removing cargo while
    // walking the bay's own list could invalidate that walk. The vector is shared by all stations
    // to save allocations and is emptied for each of them.
    std::vector<Ref<CargoClass>> reserved;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector) continue;
        for (const Ref<Unit>& station : std::vector(sector->GetUnitsByType(UnitType::Station))) {
            const Ref<CargoBayComponent> bay = station ? station->GetCargoBayComponent() : Ref<CargoBayComponent>();
            if (!bay) continue;
            reserved.clear();
            for (const CargoBayItem& item : bay->GetCargos())
                if (item.cargoClass && item.cargoClass->IsReserved && item.Quantity >= 1)
                    reserved.push_back(item.cargoClass);
            // Cargo is taken out by adding its negative count: with 40 units in the bay, -40 is
            // added and 0 remain.
            for (const Ref<CargoClass>& cargoClass : reserved)
                bay->AddToCargo(*cargoClass, -bay->GetCountOf(*cargoClass), true);
        }
    }
}

// Overrides what ImportPerson took from the file, so that people who are killed do not leave their
// objects behind. The local player is left out and keeps the saved setting.
void SaveGameModelImporter170::EnsureNpcPeopleDestroyedWhenKilled() {
    const Ref<Person> local = engine->GetLocalPerson();
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction) continue;
        for (const Ref<Person>& person : faction->GetPeople())
            if (person && person != local) person->DestroyGameObjectOnKill = true;
    }
}

// A fleet saved while its ships went through a gate one by one has its fleet point beyond the gate, with its leader,
// and the rest still on the near side. A file keeps no fleet state, so on the first frame those ships would count as
// separated and leave their fleet; the crossing is taken up again from where the ships are.
void SaveGameModelImporter170::ResumeFleetsPassingGates() {
    for (const Ref<Fleet>& fleet : engine->GetFleets()) {
        // A fleet that is already crossing needs no help, and setting its state again could
        // disturb the crossing.
        if (!fleet || fleet->GetCurState() == FleetState::EnteringGate) continue;
        const Ref<Sector> farSide = fleet->GetSector();
        const Ref<NpcPilot> leader = fleet->GetLeader();
        // The pattern is recognised by the leader being where the fleet is. If he is elsewhere or
        // missing, the fleet is not taken to be halfway through a gate.
        if (!farSide || !leader || leader->GetSector() != farSide) continue;
        // The first member found in another sector decides. With the fleet and leader in sector 8
        // and pilots in 8, 5 and 5, the second pilot gives the gate from 5 to 8. The search ends
        // there even if no such gate is found, and the fleet's state is then left unchanged.
        for (const Ref<NpcPilot>& pilot : fleet->GetNpcPilots()) {
            const Ref<Sector> nearSide = pilot ? pilot->GetSector() : Ref<Sector>();
            if (!nearSide || nearSide == farSide) continue;
            if (const Ref<Wormhole> gate = nearSide->GetConnectingGate(farSide, true)) {
                // The gate is set before the state, so that the fleet is not in the entering state
                // without a gate to enter.
                fleet->SetWormholeBeingEntered(gate);
                fleet->SetCurState(FleetState::EnteringGate);
            }
            break;
        }
    }
}

// A pilot left in a ship that cannot be flown, one still being built say, leaves the seat and its fleet.
void SaveGameModelImporter170::FixNpcsPilottingInvalidUnits() {
    // Both loops walk copies, because giving up a seat or a fleet may change the lists being
    // walked.
    for (const Ref<Faction>& faction : std::vector(engine->GetFactions())) {
        if (!faction) continue;
        for (const Ref<Person>& person : std::vector(faction->GetPeople())) {
            const Ref<Unit> unit = person ? person->GetCurrentUnit() : Ref<Unit>();
            // Passengers are left alone: a unit that cannot be flown is no problem for someone who
            // does not fly it.
            if (!unit || !person->IsPilot() || UnitExtensions::IsPilottable(unit)) continue;
            Log::Error("Removing {0} control of unit {1} as the unit is not pilottable", *person, *unit);
            // Just the pilot flag is taken back here; the person's current unit is not changed by
            // this method. Leaving the fleet as well keeps the fleet from counting on a ship that
            // cannot follow it.
            person->SetIsPilot(false);
            if (const Ref<NpcPilot> pilot = person->GetNpcPilot()) pilot->SetFleet({});
        }
    }
}
