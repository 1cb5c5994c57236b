/*
 * Brings the objects authored under NewGameRoot to life for a new game: sectors and factions
 * first, then missions, units, gates, the contents of each sector, and trigger groups last.
 * InitNewGameObjects fixes that order. The early steps work on the scene tree, while later ones
 * ask the engine for its sectors, factions and units, so they depend on what has been set up by
 * then. People are handled sector by sector, and their bounties are placed in the same pass.
 */
#include "Engine/Scenario/WorldBase.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineExtensions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/Fleets/Spawning/FleetSpawner.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/PersonBountySeeder.h"
#include "Engine/Scenario/RemoveAllUnitTurrets.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorPositioner.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Spawning/UnitCustomMass.h"
#include "Engine/Units/Spawning/UnitSpawnInfo.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Engine/WorldGeneration/SectorCreator.h"
#include "Platform/Text/Strings.h"

namespace {

template <class T>
std::vector<Ref<T>> AllUnder(const SceneObject& root) {
    // Inactive objects count too, so a mission or unit that starts switched off is still
    // initialised.
    return root.GetComponentsInChildren<T>(Inactive::Include);
}

template <class T>
void InitAllUnder(const SceneObject& root) {
    for (const Ref<T>& object : AllUnder<T>(root)) object->Init();
}

void EquipAuthoredUnit(UnitComponentHolder& holder) {
    // With this marker on the unit, turret bays are left without their default component and the
    // other bays are filled one by one.
    if (holder.GetComponent<RemoveAllUnitTurrets>()) {
        for (const Ref<ComponentBay>& bay : holder.GetBays()) {
            if (bay->bayType->bayType != BayType::Turret) holder.InstallBayDefaultComponent(*bay, true);
        }
    } else {
        holder.InstallDefaultComponents(true);
    }
    // Runs after the installs so that it judges the unit as equipped.
    holder.RefreshIsModded();
    holder.AddDefaultCargoLoadout();
    // An authored name is kept; a name is made up only for a blank one on a unit that needs it.
    if (Strings::IsBlank(holder.GetShipName()) && holder.RequiresShipName()) holder.AutoAssignShipName();
    if (holder.IsUnderConstruction()) holder.SetHealthForConstructionProgress();
}

Ref<FactionBountyBoard> ChooseBountyBoard(const PersonBountySeedItem& item, const Person& person) {
    const Ref<Faction> host = item.BountyBoardFaction;
    // The named host is used only if it has a board and is not the person's own faction. Otherwise
    // the board nearest to the person's sector is taken, and a person without a sector gets none,
    // which makes the caller skip the item.
    if (host && host != person.GetFaction() && host->GetBountyBoard()) return host->GetBountyBoard();
    return person.GetSector() ? EngineExtensions::GetNearestBountyBoardToSector(person.GetSector())
                              : Ref<FactionBountyBoard>();
}

void AdoptPilotFaction(Unit& ship) {
    const Ref<Person> pilot = UnitExtensions::GetPilot(ship);
    // A ship that already has a faction keeps it, even if its pilot belongs to another.
    if (!ship.GetFaction() && pilot && pilot->GetFaction()) ship.SetFaction(pilot->GetFaction());
}

}  // namespace

// Each step finds what the earlier ones have registered.
void WorldBase::InitNewGameObjects() {
    Log::Info("World: InitObjects");
    const std::vector<Ref<Sector>> sectors = NewGameRoot->GetComponentsInChildren<Sector>();
    // Every sector is initialised before positioning, which works on the whole list at once.
    for (const Ref<Sector>& sector : sectors) sector->Init();
    SectorPositioner::PositionSectors(sectors, *GameSettings::Current().universeBoundsSettings);
    for (const Ref<Faction>& faction : NewGameRoot->GetComponentsInChildren<Faction>()) {
        faction->Init();
        // CreateAndInitFactions makes the same call later for all factions the engine holds by
        // then, so this one covers the authored factions early.
        faction->CreateOrInitFactionAIIfNeeded();
    }

    // The root may itself lie under the controller, and nothing must be set up twice.
    std::vector<Ref<SceneObject>> scriptRoots = {GetObject()};
    if (!NewGameRoot->IsWithin(GetObject())) scriptRoots.push_back(NewGameRoot);
    for (const Ref<SceneObject>& root : scriptRoots) InitMissions(*root);

    InitNewGameUnits();
    InitNewGameWormholes();
    for (const Ref<Sector>& sector : sectors) InitNewGameSector(*sector);
    // Waits for InitNewGameSector, which links people to their units; before that an unowned ship
    // may have no pilot to take a faction from.
    engine->EnumerateUnitsOfType(UnitType::Ship, AdoptPilotFaction);
    for (const Ref<Faction>& faction : engine->GetFactions()) InitAllUnder<MissionSpec>(faction->GetObject());
    CalculateSectorControl();

    for (const Ref<SceneObject>& root : scriptRoots) FindTriggerGroups(*root);
    Log::Info("World found {0} trigger groups", engine->GetTriggerGroupCount());
    Log::Info("World: InitObjects complete");
}

void WorldBase::InitMissions(SceneObject& root) {
    for (const Ref<Mission>& mission : AllUnder<Mission>(root)) {
        // A mission without an owner goes to the player's faction, and this must happen before
        // Init so that Init sees the owner.
        if (!mission->OwnerFaction) mission->OwnerFaction = engine->GetLocalFaction();
        mission->Init();
        mission->InitObjectives();
        // A mission that is still inactive gets no start time here, since its clock should not run
        // yet.
        if (mission->GetObject().IsActive()) mission->RecordStartTime();
    }
}

void WorldBase::FindTriggerGroups(SceneObject& root) {
    for (const Ref<TriggerGroup>& group : AllUnder<TriggerGroup>(root)) {
        // The group collects its triggers first, so that Init has them to work with.
        group->FindTriggers();
        group->Init();
    }
}

void WorldBase::InitNewGameUnits() {
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        // Walks the engine's sectors and not NewGameRoot, so a unit outside any registered sector
        // is not set up here.
        for (const Ref<Unit>& unit : AllUnder<Unit>(sector->GetObject())) InitNewGameUnit(*unit);
    }
}

void WorldBase::InitNewGameUnit(Unit& unit) {
    unit.Init(true);
    if (unit.ShouldZeroPositionY()) unit.ZeroPositionY();
    if (const Ref<UnitComponentHolder> holder = unit.GetComponents()) EquipAuthoredUnit(*holder);
    if (const auto cloud = unit.GetComponent<UnitGasCloud>()) cloud->ApplyRadius();
    if (const auto spawnInfo = unit.GetComponent<UnitSpawnInfo>()) spawnInfo->Apply();
    if (unit.CargoComponent && unit.CargoComponent->GetCargoClass()) unit.CargoComponent->SetSpawnTime();
    // The multiplier changes Mass in place, so this method must run once per unit: 100 with a
    // multiplier of 1.5 becomes 150, and a second run would make it 225.
    if (const auto customMass = unit.GetComponent<UnitCustomMass>()) unit.Mass *= customMass->Multiplier;
}

void WorldBase::ValidateNewGameUnit(Unit& unit) {
    // Only normal ships are checked, and they are expected to have a component holder. Missing
    // parts are logged and the ship is left as it is.
    if (!UnitExtensions::IsNormalShip(unit)) return;
    const UnitComponentHolder& ship = *unit.GetComponents();
    if (!ship.PowerGenerator) Log::Warning("{0} is missing a power generator", unit);
    if (!ship.Capacitor) Log::Warning("{0} is missing a capacitor", unit);
    if (!ship.EngineComponent) Log::Warning("{0} is missing an engine", unit);
}

void WorldBase::InitNewGameWormholes() {
    // Two passes, so that every gate has its authored targets before an unstable gate picks a new
    // one.
    engine->EnumerateUnitsOfType(UnitType::Wormhole,
                                 [](Unit& gate) { gate.GetWormholeComponent()->InitGateTargets(); });
    engine->EnumerateUnitsOfType(UnitType::Wormhole, [](Unit& gate) {
        Wormhole& wormhole = *gate.GetWormholeComponent();
        if (!wormhole.IsUnstable) return;
        // A change time above zero counts as already set and keeps the authored target. The
        // targets are initialised again below because the pick may have changed them.
        if (wormhole.GetNextUnstableChgTargetTime() <= 0) wormhole.RandomizeTargetAndSetNextChangeTime();
        wormhole.InitGateTargets();
    });
}

void WorldBase::InitNewGameSector(Sector& sector) {
    constexpr float SameRotationDot = 0.999999f;
    const SceneObject& root = sector.GetObject();
    // A dot product near 1 means the light still has the default rotation, and only then is a
    // direction derived from the seed. A light turned by 90 degrees gives about 0.707 and is kept.
    if (Dot(sector.LightRotation, Quaternion()) > SameRotationDot)
        sector.LightRotation = SectorCreator::SetSectorLightDirectionFromSeed(sector);

    InitAllUnder<AIPatrolPath>(root);
    for (const Ref<Fleet>& fleet : AllUnder<Fleet>(root)) {
        // The fleet is told its sector before Init, so that Init can rely on it.
        fleet->SetSector(sector);
        fleet->Init();
        if (fleet->ShouldZeroPositionY()) fleet->ZeroPositionY();
    }
    for (const Ref<Person>& person : AllUnder<Person>(root)) {
        person->Init();
        person->RefreshName();
        person->RefreshRankingSystemRank();
        person->FindCurrentUnit();
        // Comes last for each person, because choosing a bounty board reads their faction and
        // sector.
        OnInitNewGamePerson(*person);
    }
    for (const Ref<UnitComponentHolder>& holder : AllUnder<UnitComponentHolder>(root)) {
        // Holders are told of their pilots only after the loop above has matched all people in the
        // sector to their units.
        if (holder->GetPilotPerson()) holder->OnPilotChanged({});
    }
    InitAllUnder<FleetSpawner>(root);
    InitAllUnder<NpcPilot>(root);
    InitAllUnder<FleetOrder>(root);
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        for (const Ref<Fleet>& fleet : faction->GetFleets()) fleet->SetPositionToLeaderShipPosition();
    }
}

void WorldBase::OnInitNewGamePerson(Person& person) {
    const auto seeder = person.GetComponent<PersonBountySeeder>();
    if (!seeder || !person.GetFaction()) return;
    for (const PersonBountySeedItem& item : seeder->BountyItems) {
        // A bounty of zero passes, while a negative one or one with no faction behind it is
        // skipped.
        if (item.Bounty < 0 || !item.FactionPlacingBounty) continue;
        const Ref<FactionBountyBoard> board = ChooseBountyBoard(item, person);
        if (!board) continue;
        const float chance = item.ProbabilityOfUpdatingLastKnownPosition;
        // A chance of 1 or more is certain and draws no random number; 0.25 makes the position
        // known about one time in four.
        const bool positionKnown = chance >= 1 || Random::Value() < chance;
        BountyHelper::AddBounty(item.FactionPlacingBounty, board, person, item.Bounty, engine->ScenarioElapsedTime,
                                positionKnown);
    }
}
