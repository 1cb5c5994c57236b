/*
 * Finds and spawns people to fly a faction's ships. CreatePilotsAndHandleSurplusShips drives most
 * of it: it takes unpiloted usable ships from strongest to weakest and, for each, seats a free
 * person, spawns a new pilot or starts dismantling the ship. Spawning goes through layers, from a
 * bare person to an NPC pilot to a named one, each adding to what the last returned. The methods
 * share the faction, its AI settings and the engine, so Init must have run before them.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>

#include "Common/Factions/GenderChoice.h"
#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/PromotePilotsFromShipSeeder.h"
#include "Math/Maths.h"
#include "Math/Random.h"

namespace {

// A faction's pilots take after it.
void DrawPersonalityFrom(const Faction& faction, Person& person) {
    // Clamping keeps the ranges and exponents below within bounds whatever the faction holds.
    // Properness runs from a minimum of 0.02 with exponent 4 at virtue 0 to a minimum of 0.4 with
    // exponent 0.3 at virtue 1.
    const float virtue = Clamp01(faction.Virtue);
    person.Aggression = Maths::RandomFloatWithPower(0.1f, 1, 1.25f - Clamp01(faction.Aggression));
    person.Properness = Maths::RandomFloatWithPower(0.02f + 0.38f * virtue, 1, 4 - 3.7f * virtue);
    person.Greed = Maths::RandomFloatWithPower(0.1f, 1, 1.25f - Clamp01(faction.Greed));
}

}  // namespace

Ref<Person> FactionAIBase::GetPilotPrefab() const { return engine->GenericPilotPrefab; }

bool FactionAIBase::CanUseShip(const Unit& unit) const {
    return !aiSettings->ExcludedUnitIds.contains(unit.GetUniqueId()) && !unit.GetUnitClass()->ShipPurposes.empty() &&
           UnitExtensions::IsPilottable(unit);
}

// Tests only for a normal ship, without the exclusions and purposes that CanUseShip checks. Null
// when no ship passes.
Ref<Unit> FactionAIBase::GetFirstUsableShip() const {
    for (const Ref<Unit> ship : faction->GetUnitsByType(UnitType::Ship))
        if (ship && UnitExtensions::IsNormalShip(*ship)) return ship;
    return {};
}

// The filter runs after the alive and component checks, so it may rely on both.
std::vector<Ref<Unit>> FactionAIBase::GetUsableShipsStrongestFirst(const std::function<bool(Unit&)>& filter) const {
    std::vector<Ref<Unit>> ships;
    for (const Ref<Unit> ship : faction->GetUnitsByType(UnitType::Ship))
        if (IsAlive(ship) && ship->GetComponents() && filter(*ship) && CanUseShip(*ship)) ships.push_back(ship);
    // Ships of equal rating keep the faction's order, so ratings 40, 90, 40 give the 90 first,
    // then the two 40s as they stood.
    std::ranges::stable_sort(ships, std::greater(), [](Ref<Unit> ship) { return ship->GetCombatRating(); });
    return ships;
}

void FactionAIBase::CreatePilotsAndHandleSurplusShips(bool createPilots) {
    // The limit counts pilots seated in this call: with 3, the loop stops after the third, and
    // weaker ships are neither crewed nor dismantled. Zero or less means no limit.
    int vacancies = aiSettings->FixedShipCount > 0 ? aiSettings->FixedShipCount : MaxInt;
    for (const Ref<Unit> ship :
         GetUsableShipsStrongestFirst([](Unit& unit) { return !UnitExtensions::GetPilot(unit); })) {
        if (vacancies == 0) return;
        // Without createPilots only people the faction already has are used, and a null result
        // means nobody is free. That is when a ship counts as surplus.
        if (createPilots ? FindOrCreateNpcPilotForUnit(GetPilotPrefab(), *ship) : FindNpcPilotForUnit(*ship)) {
            --vacancies;
        } else if (UnitExtensions::CanDismantleNow(*ship, faction)) {
            ship->GetComponents()->StartDismantle();
            ++DebugCounters().NumFactionAISurplusShipsStartedDismantling;
        }
    }
}

// Only a freelancer's leader flies; other leaders have a faction to run.
bool FactionAIBase::IsFreeToFly(Ref<Person> person) const {
    return person && !person->IsPilot() && (person != faction->GetLeaderPerson() || faction->IsFreelancer());
}

Ref<Person> FactionAIBase::FindPersonNotAttachedToFleet() const {
    for (const Ref<Person> person : faction->GetPeople())
        if (IsFreeToFly(person)) return person;
    return {};
}

// Uses the same test as FindPersonNotAttachedToFleet, so it is zero exactly when that finds
// nobody.
int FactionAIBase::CountPeopleNotAttachedToFleet() const {
    return static_cast<int>(
        std::ranges::count_if(faction->GetPeople(), [&](Ref<Person> person) { return IsFreeToFly(person); }));
}

// A pilot already in the unit comes before any free person. Null when there is neither, which
// FindOrCreateNpcPilotForUnit takes as its cue to spawn.
Ref<NpcPilot> FactionAIBase::FindNpcPilotForUnit(Unit& unit) {
    Ref<Person> person = UnitExtensions::GetPilot(unit);
    if (!person) person = FindPersonNotAttachedToFleet();
    if (!person) return {};

    const Ref<NpcPilot> pilot = person->GetObject().GetOrAddComponent<NpcPilot>();
    pilot->Init();
    pilot->SetCurrentUnitComponents(unit.GetComponents());
    return pilot;
}

// The prefab is dereferenced once a spawn is needed, so it may be null only if somebody is sure to
// be found.
Ref<NpcPilot> FactionAIBase::FindOrCreateNpcPilotForUnit(Ref<Person> pilotPrefab, Unit& unit) {
    if (const Ref<NpcPilot> existing = FindNpcPilotForUnit(unit)) return existing;
    const Ref<NpcPilot> pilot = SpawnAndInitialiseNpcPilotWithRandomName(pilotPrefab, unit);
    pilot->SetCurrentUnitComponents(unit.GetComponents());
    return pilot;
}

Ref<Person> FactionAIBase::SpawnAndInitialisePerson(Ref<Person> pilotPrefab) {
    const Ref<Person> person = WorldHelper::SpawnPerson(*pilotPrefab);
    // The faction must be set before the avatar is assigned, as the avatar profile is drawn from
    // it.
    person->SetFaction(faction);
    person->AutoAssignAvatarProfileFromFactionIfNone();
    person->AssignFirstPilotRankIfNull();
    const GenderChoice gender = aiSettings->PilotGender;
    // Unspecified is an even toss; otherwise the setting decides for every pilot.
    person->IsMale = gender == GenderChoice::Unspecified ? Random::Chance(0.5f) : gender == GenderChoice::Male;
    person->RandomizePersonality();
    person->AutoAssignDialogProfileIfNone();
    return person;
}

// The unit may be null, which spawns a pilot with no ship components.
Ref<NpcPilot> FactionAIBase::SpawnAndInitialiseNpcPilot(Ref<Person> pilotPrefab, Ref<Unit> unit) {
    const Ref<Person> person = SpawnAndInitialisePerson(pilotPrefab);
    const Ref<NpcPilot> pilot = WorldHelper::SpawnNpcFromForPerson(*person, unit ? unit->GetComponents() : nullptr);
    pilot->SetCombatEfficiencyFromFactionRange(*faction);
    pilot->GetSettings()->RestrictedWeaponPreference = Random::Range(0.1f, 0.5f);
    person->SetFaction(faction);
    // Must follow SpawnAndInitialisePerson, whose RandomizePersonality would otherwise overwrite
    // the traits drawn from the faction.
    DrawPersonalityFrom(*faction, *person);
    return pilot;
}

Ref<NpcPilot> FactionAIBase::SpawnAndInitialiseNpcPilotWithRandomName(Ref<Person> pilotPrefab, Ref<Unit> unit) {
    const Ref<NpcPilot> pilot = SpawnAndInitialiseNpcPilot(pilotPrefab, unit);
    pilot->GetPerson()->AutoAssignName();
    return pilot;
}

void FactionAIBase::AssignAllPilotRanks(bool updateDebugInfo) {
    PromotePilotsFromShipSeeder::AssignRanksForFaction(*faction, updateDebugInfo);
}
