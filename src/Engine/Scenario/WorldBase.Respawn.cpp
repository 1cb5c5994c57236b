/*
 * Decides what happens when a person is about to die, and builds new players. A local player's
 * death is first turned into a move to another unit: the kill hook checks the respawn rule, then
 * the search goes outward from the person's sector, trying ships before stations in each one, and
 * the engine is given the unit found. When the rule forbids it or nothing is found, the kill goes
 * ahead. Two further paths load the last save on request and create a player from the prefab.
 */
#include "Engine/Scenario/WorldBase.h"

#include "Common/Scenarios/RespawnOnDeathPreference.h"
#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/INotices.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/SceneObject.h"

namespace {

float DistanceToPerson(const Unit& unit, const Person& person) {
    return Distance(unit.GetObject().GetPosition(), person.GetObject().GetPosition());
}

// A purpose scoring 0 does not rule a station out; it only ranks it lower.
float RespawnAppealOf(StationPurpose purpose) {
    switch (purpose) {
        case StationPurpose::TradeStation: return 10;
        case StationPurpose::Shipyard: return 5;
        case StationPurpose::Factory:
        case StationPurpose::Scrapyard: return 2.5f;
        default: return 0;
    }
}

// An own, discovered trade station 8000 away scores 10 + 20 - 5 = 25 plus the random part. An
// undiscovered one of another faction at the same distance scores 10 - 50 - 5 = -45 plus the
// random part.
float ScoreRespawnStation(Unit& station, const Person& person, Ref<Faction> faction) {
    constexpr float Randomness = 5;
    constexpr float UnknownPenalty = 50;
    constexpr float OwnedBonus = 20;
    constexpr float DistancePenalty = 10;
    constexpr float FarthestDistance = 16000;

    float score = RespawnAppealOf(station.GetUnitClass()->stationPurpose) + Random::Value() * Randomness;
    if (!person.GetFaction()->Intel->IsUnitDiscovered(station, MaxFloat)) score -= UnknownPenalty;
    if (station.GetFaction() == faction) score += OwnedBonus;
    // The ratio is capped at 1, so beyond 16000 extra distance costs nothing more than the full 10
    // points.
    return score - std::min(DistanceToPerson(station, person) / FarthestDistance, 1.0f) * DistancePenalty;
}

// The origin first, then by jumps.
std::vector<Ref<Sector>> ReachableSectorsNearestFirst(EngineKVO& engine, Sector& origin) {
    std::vector<Ref<Sector>> sectors = engine.GetSectors();
    const auto jumps = [&](const Ref<Sector>& sector) { return engine.GetSectorJumpCount(origin, *sector); };
    // A negative count means that no route exists. Such sectors must go before the sort, which
    // would otherwise put them ahead of the origin.
    std::erase_if(sectors, [&](const Ref<Sector>& sector) { return jumps(sector) < 0; });
    // Stable, so sectors at an equal number of jumps keep the engine's order.
    std::ranges::stable_sort(sectors, {}, jumps);
    return sectors;
}

}  // namespace

// The save is touched only once a respawn has been ruled out, so a player who is moved to another
// unit keeps it.
bool WorldBase::OnAboutToKillPerson(Person& person) {
    if (!person.IsLocalPlayer()) return true;
    if (!OnAboutToKillLocalPlayer(person)) return false;
    EngineIO::TryDeletePreviousSaveFileWhenPermadeath(*engine);
    return true;
}

// The rule is tested first because TryRespawn already moves the player when it succeeds.
bool WorldBase::OnAboutToKillLocalPlayer(Person& person) {
    if (!RespawnOnDeath() || !TryRespawn(person)) return true;
    ++person.Deaths;
    Notices::Clear();
    Notices::Show("You were killed");
    return false;
}

// Permadeath overrides the preference, and a world without options does not respawn. NotSet defers
// to the game controller's setting.
bool WorldBase::RespawnOnDeath() const {
    const Ref<ScenarioOptions> options = GetScenarioOptions();
    if (!options || options->Permadeath) return false;
    if (options->RespawnOnDeath == RespawnOnDeathPreference::NotSet) return GameController::Instance()->RespawnOnDeath;
    return options->RespawnOnDeath == RespawnOnDeathPreference::Respawn;
}

bool WorldBase::TryRespawn(Person& person) {
    const Ref<Unit> unit = FindPlayerRespawnUnit(person);
    if (unit) engine->ChangePlayerUnit(*unit);
    return static_cast<bool>(unit);
}

// The first hit wins and scores are not compared across sectors: a station in the person's own
// sector beats a ship one jump away.
Ref<Unit> WorldBase::FindPlayerRespawnUnit(Person& person) const {
    if (!person.GetSector()) return {};
    for (const Ref<Sector>& sector : ReachableSectorsNearestFirst(*engine, *person.GetSector())) {
        if (const Ref<Unit> ship = GetBestRespawnShipInSector(*sector, person)) return ship;
        if (const Ref<Unit> station = GetBestRespawnStationInSector(*sector, person, person.GetFaction()))
            return station;
    }
    return {};
}

Ref<Unit> WorldBase::GetBestRespawnShipInSector(Sector& sector, Person& person) {
    Ref<Unit> nearest;
    for (const Ref<Unit>& ship : sector.GetUnitsByType(UnitType::Ship)) {
        if (!UnitExtensions::IsPilottable(ship) || ship->GetFaction() != person.GetFaction() ||
            ship == person.GetCurrentUnit())
            continue;
        // The strict comparison keeps the earlier ship when two are equally near.
        if (!nearest || DistanceToPerson(*ship, person) < DistanceToPerson(*nearest, person)) nearest = ship;
    }
    return nearest;
}

Ref<Unit> WorldBase::GetBestRespawnStationInSector(Sector& sector, Person& person, Ref<Faction> personFaction) {
    Ref<Unit> best;
    float bestScore = 0;
    for (const Ref<Unit>& station : sector.GetUnitsByType(UnitType::Station)) {
        // Never the unit the person dies in: a station whose crew its captors kill is not yet theirs.
        if (!station->IsValidAndNotDestroyed() || !station->IsDockable() ||
            station->IsHostileToOrAlwaysHostileToTwoWay(personFaction) || station == person.GetCurrentUnit())
            continue;
        // Scored once and stored, because a second call would draw a different random part.
        const float score = ScoreRespawnStation(*station, person, personFaction);
        // The first candidate is taken whatever its score. Scores can be negative, so comparing
        // with the initial 0 alone would reject a sector whose stations are all undiscovered.
        if (best && score <= bestScore) continue;
        best = station;
        bestScore = score;
    }
    return best;
}

// True means that the last save was loaded; on false the caller is left to end the game.
bool WorldBase::requestRespawn(Ref<Unit>) {
    Log::Info("Request respawn...");
    const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get();
    if (CanLoadLastSave && loader && SaveGameUtilities::TryLoadLastSavedGame(*loader)) return true;
    Log::Info("Engine requested respawn but I'm quitting to main menu");
    return false;
}

Ref<GamePlayer> WorldBase::SpawnNewPlayer() {
    Log::Info("World is spawning player...");
    return SpawnNewPlayerInternal();
}

// Returns none when the prefab or the faction is missing. If both are, the log names the prefab.
Ref<GamePlayer> WorldBase::SpawnNewPlayerInternal() {
    if (!PlayerPrefab || !PlayerFaction) {
        Log::Error(PlayerPrefab ? "Cannot spawn player. No faction set" : "Cannot spawn player. No player prefab set");
        return {};
    }
    const Ref<GamePlayer> player = Instantiate(*PlayerPrefab);
    player->Init();
    Person& person = *player->GetPerson();
    person.Init();
    person.SetFaction(PlayerFaction);
    person.CustomTitle = GameController::Instance()->DefaultPilotTitle;
    if (RespawnCredits >= 0) player->SetCredits(RespawnCredits);
    return player;
}
