/*
 * Builds and runs a skirmish from the loaded line-up, or from the default one if that fails
 * validation. OnNewGame drives the set-up in a fixed order: teams and ships first, then hostility
 * between the factions collected in activeAIFactions, then the list of ammunition the player's
 * guns accept, and lastly the first scans. CreateTeamsAndShips goes through CreateFleetAndShips,
 * CreateNpcShips and CreateUnit down to spawnUnit, which fits out each ship. During play, the
 * destruction of a unit may drop loot drawn from that ammunition list and may lead to the victory
 * notice. When the player changes ship, a crew member takes over the old one.
 */
#include "Engine/Scenario/SkirmishWorld.h"

#include <limits>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntelScanner.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Naming/CharacterNames.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/INotices.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/Rules/SkirmishSettings.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/PromotePilotsFromShipSeeder.h"
#include "Platform/Text/Format.h"

DESCRIBE(SkirmishWorld) {
    schema.Fields(FIELD(pilotRankingSystem), FIELD(PlayerUnitFudgePosition), FIELD(MinNpcRestrictedWeaponUsage),
                  FIELD(MaxNpcRestrictedWeaponUsage), FIELD(AIFactionPrefab), FIELD(AIPilotPrefab),
                  FIELD(DefaultLoadData), FIELD(FleetPrefab), FIELD(MaxShipLootCount), FIELD(MaxShipLootInstances),
                  FIELD(MinShipLootCount), FIELD(MinShipLootInstances), FIELD(TeamDistanceFromOrigin),
                  FIELD(ShipLootProbability));
}

namespace {

// Stands for "no limit" in the interception distances, which are plain floats.
constexpr float AnyRange = std::numeric_limits<float>::max();
constexpr float ExtraScanRange = 8000;

// Only the class counts here: an item that carries a custom variant but no unitClass is no ship,
// because spawnUnit takes the prefab from the class in either case.
bool HasShip(const SkirmishTeamParams& team) {
    return std::ranges::any_of(team.ShipItems,
                               [](const SkirmishTeamParamsItem& item) { return item.unitClass != nullptr; });
}

// Drops the items without a class and keeps the rest in order, so the front of the result is the
// first usable ship and spawnUnit can rely on unitClass being set.
std::vector<SkirmishTeamParamsItem> ShipsOf(const SkirmishTeamParams& team) {
    std::vector<SkirmishTeamParamsItem> ships;
    for (const SkirmishTeamParamsItem& item : team.ShipItems)
        if (item.unitClass) ships.push_back(item);
    return ships;
}

void EngageAtAnyRange(Fleet& fleet) {
    fleet.Settings->TargetInterceptionUpperDistance = AnyRange;
    fleet.Settings->TargetInterceptionLowerDistance = AnyRange;
}

}  // namespace

// At least two teams must each have a usable ship; empty teams in between do no harm. A line-up of
// one ship, none, and two ships passes with a count of 2, while two teams of which one is empty
// fail with a count of 1. Null is accepted as input and gives false.
bool SkirmishWorld::IsScenarioDataValid(const SkirmishScenarioData* data) {
    return data && data->Teams.size() >= 2 && std::ranges::count_if(data->Teams, HasShip) > 1;
}

std::shared_ptr<SkirmishScenarioData> SkirmishWorld::MakeDefaultData() const {
    auto data = std::make_shared<SkirmishScenarioData>();
    data->scenarioInfo = scenarioInfo;
    // The teams are copied, so changes to the loaded data leave the DefaultLoadData component as
    // it was.
    if (DefaultLoadData) data->Teams = DefaultLoadData->Teams;
    return data;
}

std::shared_ptr<ScenarioLoadData> SkirmishWorld::CreateDefaultLoadData() { return MakeDefaultData(); }

void SkirmishWorld::OnNewGame() {
    // The cast gives null when nothing was loaded or when the data belongs to another kind of
    // scenario; both then take the same fallback as a line-up with too few teams.
    scenarioData = std::dynamic_pointer_cast<SkirmishScenarioData>(GetLastLoadedData());
    if (!IsScenarioDataValid(scenarioData.get())) {
        Log::Error("Skirmish scenario data is invalid.. creating new data");
        scenarioData = MakeDefaultData();
    }
    WorldBase::OnNewGame();

    // Games launched from the battles screen can neither be saved nor use god mode; any other
    // origin allows both.
    const bool fromBattles = GameController::Instance()->LaunchOrigin == EngineLaunchSource::BattlesUI;
    GetOwnPermissions().AllowSaving = !fromBattles;
    GetOwnPermissions().AllowGodMode = !fromBattles;

    if (engine->GetSectors().empty())
        throw std::runtime_error("Cannot initialise skirmish. No sectors have been created");
    // Has to be settled before the teams are created, since fleets are instantiated under this
    // sector and ships are spawned into it.
    if (!InitialSector) InitialSector = engine->GetSectors().front();

    // The order matters: SetupDiplomacy pairs up the factions that CreateTeamsAndShips has put in
    // activeAIFactions, and the ammunition list is read from the turrets of the ship the local
    // player has been given by then.
    CreateTeamsAndShips();
    SetupDiplomacy();
    PromotePilotsFromShipSeeder::Seed(true, true, false);
    PopulatePlayerCompatibleCargoClasses();

    // The scans come last, when the ships are in position and the factions are already hostile to
    // one another.
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (faction->IntelScanner) faction->IntelScanner->PerformFullScanImmediate();
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            fleet->GetTargetScanner().PerformScanImmediate();
            for (const Ref<NpcPilot>& pilot : fleet->GetNpcPilots()) pilot->SetNextCombatTargetSearch(0);
        }
    }
}

void SkirmishWorld::CreateTeamsAndShips() {
    const std::vector<SkirmishTeamParams>& teams = scenarioData->Teams;
    const int teamCount = static_cast<int>(std::ranges::count_if(teams, HasShip));
    int placed = 0;
    // The index i follows the slots of the line-up, while placed counts only the teams created.
    // With ships in the first and third slots only, the teams are named "Team 1" and "Team 3" but
    // take places 0 and 1 of 2, so they stand at 0 and 180 degrees, opposite each other.
    for (int i = 0; i < GameSettings::Current().skirmishSettings->MaxSkirmishTeams; ++i) {
        if (i >= std::ssize(teams) || teams[i].ShipItems.empty()) continue;
        const SkirmishTeamParams& team = teams[i];

        const Ref<Faction> faction = Instantiate(*AIFactionPrefab);
        faction->Name = Format("Team {0}", i + 1);
        faction->ShortName = faction->Name;
        faction->Init();
        faction->Virtue = Random::Value();
        faction->AutoNameGameObject();
        faction->pilotRankingSystem = pilotRankingSystem;

        std::vector<SkirmishTeamParamsItem> ships = ShipsOf(team);
        // The first ship of the first slot is held back for the player and the rest go to the
        // fleet: of three ships, two get NPC pilots here. The check for an empty list also keeps
        // begin() + 1 within range.
        const bool isPlayerTeam = i == 0 && !ships.empty();
        const std::vector<SkirmishTeamParamsItem> fleetShips(ships.begin() + (isPlayerTeam ? 1 : 0), ships.end());
        // The fleet has to exist first, even with no ships in it, because the player's ship takes
        // its position and rotation from it.
        const Ref<Fleet> fleet = CreateFleetAndShips(placed++, teamCount, *faction, fleetShips);
        if (isPlayerTeam) {
            const Ref<Unit> ship = CreateUnit(ships.front());
            const Quaternion rotation = fleet->GetObject().GetLocalRotation();
            // The offset is turned with the fleet, so it is relative to the fleet's heading and
            // not to the sector's axes. The first team is turned by 180 degrees, which makes the
            // default (0, 0, -200) into (0, 0, 200).
            ship->GetObject().SetLocalPosition(fleet->GetSectorPosition() + rotation * PlayerUnitFudgePosition);
            ship->GetObject().SetLocalRotation(rotation);
            ship->SetFaction(faction);
            const Ref<GamePlayer> player = CreatePlayer();
            const Ref<Person> person = player->GetPerson();
            person->SetFaction(faction);
            person->SetCurrentUnit(ship);
            ship->GetComponents()->SetPilotPerson(person);
            // A crewman stays aboard to fly the ship when the player leaves it.
            const Ref<Person> crew = CreateNpcPerson(*faction);
            // The crewman gets a pilot component but is not made the ship's pilot and joins no
            // fleet here; OnPlayerUnitChanged does both when the player moves to another ship.
            CreateNpcPilot(*crew);
            crew->SetCurrentUnit(ship);
            engine->SetLocalPlayer(player);
        }
        faction->TeamColour = team.TeamColor;
        // Despite the name, the list holds the player's faction too; SetFactionsAtWar depends on
        // that to make the other teams hostile to the player.
        activeAIFactions.push_back(faction);
    }
}

Ref<Fleet> SkirmishWorld::CreateFleetAndShips(int teamIndex, int teamCount, Faction& faction,
                                              const std::vector<SkirmishTeamParamsItem>& ships) {
    const Ref<Fleet> fleet = Instantiate(*FleetPrefab, InitialSector->GetObject());
    fleet->Init();
    fleet->SetFaction(faction);
    fleet->SetSector(InitialSector);
    EngageAtAnyRange(*fleet);
    // A player team of one ship leaves its fleet without pilots. The fleet must outlast that,
    // since it is still used to place the player's ship and can later take in the crewman.
    fleet->Settings->DestroyWhenNoPilots = false;

    // Spreads the teams over a full circle: with three teams the angles are 0, 120 and 240
    // degrees. The check avoids a division by zero.
    const float angle = teamCount > 0 ? static_cast<float>(teamIndex) / static_cast<float>(teamCount) * 360.0f : 0.0f;
    const Vector3 position = AngleAxis(angle, Axis::Up) * (Axis::Forward * TeamDistanceFromOrigin);
    // The half turn makes a fleet face the centre: one placed at 120 degrees looks along 300.
    const Quaternion rotation = AngleAxis(angle + 180.0f, Axis::Up);
    CreateNpcShips(*fleet, ships, position, rotation);
    return fleet;
}

// Works in two passes. The first creates the ships, their pilots and the fleet membership; the
// second places each ship, because a formation position is asked of the fleet and so needs the
// fleet in its final place with its pilots enrolled. With an empty list the fleet itself is still
// positioned.
void SkirmishWorld::CreateNpcShips(Fleet& fleet, const std::vector<SkirmishTeamParamsItem>& ships, Vector3 position,
                                   Quaternion rotation) {
    const Ref<Faction> faction = fleet.GetFaction();
    for (const SkirmishTeamParamsItem& item : ships) {
        const Ref<Unit> unit = CreateUnit(item);
        unit->SetFaction(faction);
        unit->GetObject().SetLocalRotation(rotation);
        const Ref<Person> person = CreateNpcPerson(*faction);
        const Ref<NpcPilot> pilot = CreateNpcPilot(*person);
        person->SetCurrentUnit(unit);
        unit->GetComponents()->SetPilotPerson(person);
        pilot->SetFleet(fleet);
    }
    fleet.GetObject().SetLocalPosition(position);
    fleet.GetObject().SetLocalRotation(rotation);
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots())
        if (const Ref<Unit> unit = pilot->GetCurrentUnit())
            unit->GetObject().SetLocalPosition(fleet.GetPilotFleetFormationSectorPosition(*pilot));
}

Ref<Unit> SkirmishWorld::CreateUnit(const SkirmishTeamParamsItem& item) {
    const Ref<Unit> unit = spawnUnit(item, InitialSector);
    unit->GetObject().SetLocalPosition({});
    // Added on top of the range the ship has once spawnUnit has fitted its components, so better
    // scanners still make a difference.
    unit->GetComponents()->ScanRange += ExtraScanRange;
    return unit;
}

// The hull comes from unitClass even for a custom variant, which only decides components, cargo
// and name; unitClass must therefore not be null.
Ref<Unit> SkirmishWorld::spawnUnit(const SkirmishTeamParamsItem& item, Ref<Sector> sector) {
    const Ref<Unit> unit = WorldHelper::SpawnUnit(*item.unitClass->UnitPrefab, sector, false, false, false);
    UnitComponentHolder& holder = *unit->GetComponents();
    if (item.customUnitVariant) {
        CustomUnitVariantHelper::InstallComponentsAddCargoAndRename(*item.customUnitVariant, *unit);
    } else {
        holder.InstallDefaultComponents(false);
        holder.AddDefaultCargoLoadout();
    }
    // Random equipment goes on top of the default or custom fit, and the recharge follows so that
    // the added components start full as well. The null check lets this public method be called
    // before OnNewGame has set scenarioData.
    if (scenarioData && scenarioData->RandomShipComponents) {
        const ModdedUnitSeederSettings& settings = *GameSettings::Current().ModdedUnitSettings;
        ModdedUnitSeeder::ModUnit(*unit, settings);
        ModdedUnitSeeder::AddUnitEquipment(*unit, settings, 1);
        holder.FullyRechargeComponents();
    }
    return unit;
}

// Gives the player's person the default pilot name but no faction or ship; CreateTeamsAndShips
// assigns those before making this the local player.
Ref<GamePlayer> SkirmishWorld::CreatePlayer() {
    const Ref<GamePlayer> player = Instantiate(*PlayerPrefab);
    player->Init();
    Person& person = *player->GetPerson();
    person.Init();
    const std::string& name = GameController::Instance()->DefaultPilotName;
    person.CustomName = name;
    person.CustomShortName = name;
    return player;
}

Ref<Person> SkirmishWorld::CreateNpcPerson(Faction& faction) {
    const Ref<Person> person = WorldHelper::SpawnPerson(*AIPilotPrefab);
    person->Init();
    person->SetFaction(faction);
    person->DestroyGameObjectOnKill = true;
    person->RandomizeGenderAndName(GameSettings::Current().gameplaySettings->ProbabilityOfMaleNpc,
                                   *engine->characterNames);
    person->RandomizePersonality();
    person->AutoAssignDialogProfileIfNone();
    person->AssignFirstPilotRankIfNull();
    const float power = Random::Value();
    // An exponent between 0 and 1 lifts a draw between 0 and 1, so the result lies from 0.3 to 1
    // and leans towards the aggressive end. A draw of 0.25 with a power of 0.5 becomes 0.5 and
    // gives 0.65.
    person->Aggression = 0.3f + 0.7f * std::pow(Random::Value(), power);
    return person;
}

// Reuses a pilot component that the person already has, so a person does not end up with two. The
// caller must still assign the fleet.
Ref<NpcPilot> SkirmishWorld::CreateNpcPilot(Person& person) {
    const Ref<NpcPilot> pilot = person.GetObject().GetOrAddComponent<NpcPilot>();
    pilot->Init();
    pilot->GetSettings()->AICheatAmmo = false;
    // Skill varies between 0.4 and 0.95, so no pilot is helpless or perfect.
    pilot->GetSettings()->SetCombatEfficiency(0.4f + 0.55f * Random::Value());
    pilot->GetSettings()->RestrictedWeaponPreference =
        Random::Range(MinNpcRestrictedWeaponUsage, MaxNpcRestrictedWeaponUsage);
    pilot->DestroyWhenNotPilotting = true;
    return pilot;
}

// Visits each pair in both orders, so hostility is declared from either side: three factions make
// six calls.
void SkirmishWorld::SetFactionsAtWar() {
    for (const Ref<Faction>& first : activeAIFactions)
        for (const Ref<Faction>& second : activeAIFactions)
            if (first != second) first->SetAsHostileTo(second, true, false);
}

// The list is cleared first, so it stays empty when the player has no ship or is not the one
// piloting it. An empty list also turns off loot in CreateLootItemsForDestroyedUnits.
void SkirmishWorld::PopulatePlayerCompatibleCargoClasses() {
    playerCompatibleCargoClasses.clear();
    const Ref<Unit> unit = engine->GetPlayerUnit();
    const Ref<Person> person = engine->GetLocalPerson();
    if (!unit || !person || unit->GetComponents()->GetPilotPerson() != person) return;
    for (const Ref<TurretComponent>& turret : unit->GetComponents()->Turrets) {
        const Ref<ProjectileTurretComponent> gun = turret.As<ProjectileTurretComponent>();
        const Ref<ProjectileTurretClass> gunClass = gun ? gun->GetProjectileTurretClass() : nullptr;
        if (!gunClass) continue;
        for (const Ref<ProjectileClass>& projectile : gunClass->CompatibleProjectiles) {
            if (!projectile || !projectile->AmmoClass) continue;
            // The first projectile found for a cargo class is the one kept, and its BurstRounds
            // later scales the loot. A second gun taking the same ammunition adds nothing, so it
            // does not raise the odds of that class.
            const bool known = std::ranges::any_of(
                playerCompatibleCargoClasses, [&](const auto& entry) { return entry.first == projectile->AmmoClass; });
            if (!known) playerCompatibleCargoClasses.emplace_back(projectile->AmmoClass, projectile);
        }
    }
}

void SkirmishWorld::CreateLootItemsForDestroyedUnits(Unit& unit) {
    if (!unit.GetSector() || !HasAny(unit.GetUnitType(), UnitType::Ship | UnitType::Station) ||
        playerCompatibleCargoClasses.empty())
        return;
    if (Random::Value() >= ShipLootProbability) return;
    // The upper bound of the integer range is exclusive, hence the + 1: the defaults give one to
    // three items. Each item is drawn independently, so the same ammunition can drop more than
    // once.
    const int items = Random::Range(MinShipLootInstances, MaxShipLootInstances + 1);
    for (int i = 0; i < items; ++i) {
        const auto& [cargoClass, projectile] =
            playerCompatibleCargoClasses[Random::Range(0, static_cast<int>(playerCompatibleCargoClasses.size()))];
        // Loot is counted in whole bursts: a roll of 2 for a projectile with 20 burst rounds drops
        // 40. A product of zero creates no item.
        const int quantity = Random::Range(MinShipLootCount, MaxShipLootCount + 1) * projectile->BurstRounds;
        if (quantity > 0) unit.CreateLootItem(cargoClass, quantity);
    }
}

void SkirmishWorld::update() {
    WorldBase::update();
    // Repeated on each update while the scenario is being played, so the player counts as in
    // combat even between exchanges of fire.
    if (GetObjectiveState() == ScenarioState::Playing) engine->NotifyPlayerInCombat();
}

void SkirmishWorld::OnUnitDestroyed(Unit& unit) {
    WorldBase::OnUnitDestroyed(unit);
    CreateLootItemsForDestroyedUnits(unit);
    AnnounceFieldWonAfter(unit);
}

// A skirmish has no end of its own: the player whose enemies have all fallen is told so, once, and flies on.
void SkirmishWorld::AnnounceFieldWonAfter(const Unit& destroyed) {
    // Only the loss of a unit hostile to the player's faction can trigger the notice, and only
    // while the player still has an intact ship.
    const Ref<Faction> local = engine->GetLocalFaction();
    const Ref<Unit> player = engine->GetPlayerUnit();
    if (fieldWonAnnounced || GetObjectiveState() != ScenarioState::Playing || !local || !player ||
        !player->IsValidAndNotDestroyed() || !destroyed.GetFaction() || !destroyed.GetFaction()->IsHostileTo(local))
        return;
    // Looks through all the engine's factions, not just the teams, so hostile ships or stations
    // that joined in some other way also hold the notice back.
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction || !faction->IsHostileTo(local)) continue;
        for (const Ref<Unit>& unit : faction->GetUnits()) {
            const bool fights = unit->GetUnitType() == UnitType::Ship || unit->GetUnitType() == UnitType::Station;
            // The destroyed unit is left out by identity, as it may still be listed in its faction
            // while this runs.
            if (fights && unit != destroyed && unit->IsValidAndNotDestroyed()) return;
        }
    }
    // Set once and not cleared here, so enemies that appear and fall later bring no second notice.
    fieldWonAnnounced = true;
    Notices::Show("The last enemy has fallen. The field is yours.");
}

void SkirmishWorld::OnPlayerUnitChanged(EngineKVO& kvo, Ref<Unit> oldUnit) {
    WorldBase::OnPlayerUnitChanged(kvo, oldUnit);
    // A ship being taken apart has nobody left to fly it.
    if (!oldUnit || !oldUnit->IsValid() || oldUnit->IsDestroyed() || oldUnit->IsUnderConstructionOrDismantling())
        return;
    const Ref<UnitComponentHolder> holder = oldUnit->GetComponents();
    if (!holder || holder->GetCrew().empty()) return;
    const Ref<Person> person = holder->GetCrew().front();
    // The first crew member takes the controls, with a pilot component added if there is none, and
    // joins the first fleet of their faction. Without a faction or fleet the pilot is given an
    // empty fleet reference.
    holder->SetPilotPerson(person);
    Ref<NpcPilot> pilot = person->GetNpcPilot();
    if (!pilot) pilot = CreateNpcPilot(*person);
    const Ref<Faction> faction = person->GetFaction();
    pilot->SetFleet(faction && !faction->GetFleets().empty() ? faction->GetFleets().front() : Ref<Fleet>());
}

// Fleets the player forms get the same unlimited interception distances as the team fleets, plus
// an aggression of 1, which CreateFleetAndShips does not set.
void SkirmishWorld::OnPlayerFleetCreated(Fleet& fleet) {
    WorldBase::OnPlayerFleetCreated(fleet);
    EngageAtAnyRange(fleet);
    fleet.Settings->Aggression = 1;
}
