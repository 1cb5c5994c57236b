/*
 * Turns damaged, piloted ships into unowned ones, removes those left unclaimed, and decides which
 * units can be claimed. Hits wait in a queue; Update takes one, tests it again, rolls against the
 * hull damage and calls DitchUnit, which strips pilot and faction. PostDitchInternal then credits
 * the attacker, starts a short claim pause and queues the ship for clean-up. Ditching clears the
 * owner, so the former faction has to be read beforehand.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/DitchUnitSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Engine/WorldPopulation/DitchUnitModule.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Scene/Time.h"

namespace {

Ref<Person> PilotOf(const Unit& unit) {
    return unit.GetComponents() ? unit.GetComponents()->GetPilotPerson() : Ref<Person>();
}

}  // namespace

// Ditching

const DitchUnitSettings& DitchUnitModule::Settings() { return *GameSettings::Current().ditchUnitSettings; }

void DitchUnitModule::ConsiderForDitching(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                          DamageDirectType directType) {
    queue.push_back({unit, sourceFaction, sourceUnit, directType});
}

void DitchUnitModule::Update() {
    if (queue.empty()) return;
    const PossibleUnitToDitch entry = queue.front();
    queue.pop_front();
    // An entry may have waited many frames, so the unit can be gone, repaired or without a pilot
    // by now. CouldDitch also guarantees the destructable, pilot and NPC pilot that the lines
    // below use without a null check.
    if (!entry.unit || !CouldDitch(*entry.unit)) return;
    Unit& unit = *entry.unit;
    const DitchUnitSettings& settings = Settings();
    const float health = unit.GetDestructable()->GetHealthNormalized();
    // The chance grows as the hull falls: with a threshold of 0.5, health of 0.2 and a multiplier
    // of 0.5 it is 0.15. At the threshold itself it is 0.
    if (!(Random::Value() < (settings.MaxHullThreshold - health) * settings.ProbabilityMultiplier)) return;
    if (unit.IsOwnedByPlayer() && !settings.PlayerNpcCanDitchShip) return;
    const Ref<Person> pilot = PilotOf(unit);
    if (pilot->IsAutoPilot) return;
    const Ref<NpcPilotSettings> pilotSettings = pilot->GetNpcPilot()->GetSettings();
    if (pilotSettings && !pilotSettings->AllowDitchShip) return;
    DitchUnit(unit, entry.DamageSourceFaction, entry.DamageSourceUnit, entry.damageDirectType);
}

// Missing options count as permission; abandoning is ruled out here when the options exist and
// forbid it.
bool DitchUnitModule::CouldDitch(const Unit& unit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<WorldBase> world = engine ? engine->GetWorld() : Ref<WorldBase>();
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : Ref<ScenarioOptions>();
    if (options && !options->AllowAbandonShip) return false;
    if (!unit.GetDestructable() || unit.GetDestructable()->GetHealthNormalized() > Settings().MaxHullThreshold)
        return false;
    if (unit.GetUnitType() != UnitType::Ship || !unit.GetFaction()) return false;
    const Ref<Person> pilot = PilotOf(unit);
    return pilot && pilot->GetFaction() && pilot->GetNpcPilot();
}

void DitchUnitModule::DitchUnit(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                DamageDirectType directType) {
    const Ref<Faction> formerFaction = unit.GetFaction();
    // A ProbabilityOfKill of 0.25 has the pilot killed in about one case in four and otherwise put
    // out of the ship alive.
    if (Random::Value() < Settings().ProbabilityOfKill) {
        DitchAndKill(unit, sourceFaction);
    } else {
        DitchAndAbandon(unit, sourceFaction);
    }
    PostDitchInternal(unit, sourceFaction, sourceUnit, directType, formerFaction);
}

void DitchUnitModule::DitchUnitWithKill(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                        DamageDirectType directType) {
    const Ref<Faction> formerFaction = unit.GetFaction();
    DitchAndKill(unit, sourceFaction);
    PostDitchInternal(unit, sourceFaction, sourceUnit, directType, formerFaction);
}

void DitchUnitModule::DitchUnitWithAbandon(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                           DamageDirectType directType) {
    const Ref<Faction> formerFaction = unit.GetFaction();
    DitchAndAbandon(unit, sourceFaction);
    PostDitchInternal(unit, sourceFaction, sourceUnit, directType, formerFaction);
}

void DitchUnitModule::DitchAndKill(Unit& unit, Ref<Faction> sourceFaction) {
    EngineKVO& engine = *EngineKVO::Instance();
    // The local reference keeps hold of the pilot after the person's current unit is cleared,
    // which the kill below needs.
    if (const Ref<Person> pilot = PilotOf(unit)) {
        engine.ProcessBounties(*pilot, sourceFaction);
        pilot->SetCurrentUnit({});
        // When OnAboutToKillPerson returns false the pilot is spared and ends up without a ship,
        // as in DitchAndAbandon.
        if (engine.OnAboutToKillPerson(*pilot)) pilot->Kill();
    }
    unit.SetFaction({});
}

void DitchUnitModule::DitchAndAbandon(Unit& unit, Ref<Faction> sourceFaction) {
    if (const Ref<Person> pilot = PilotOf(unit)) {
        EngineKVO::Instance()->ProcessBounties(*pilot, sourceFaction);
        pilot->SetCurrentUnit({});
    }
    unit.SetFaction({});
}

void DitchUnitModule::PostDitchInternal(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                        DamageDirectType directType, Ref<Faction> formerFaction) {
    // A hit from the former owner's own side, or one with no source unit, is not reported as a
    // kill.
    if (sourceUnit && formerFaction && sourceUnit->GetFaction() != formerFaction && unit.GetUnitClass()) {
        formerFaction->HandleOwnedUnitKilled(unit, *unit.GetUnitClass(), sourceUnit, sourceFaction, directType);
        const Ref<Person> killer = PilotOf(*sourceUnit);
        // The source pilot may have changed sides while the hit was queued, so the kill counts
        // only if the pilot still belongs to the faction that dealt it.
        if (killer && killer->GetFaction() == sourceFaction) killer->AddKill();
    }
    // Uses Time::Now, the clock CanClaimUnit compares with: a ship ditched at 100 can be claimed
    // once the clock is past 102.
    if (const Ref<UnitComponentHolder> components = unit.GetComponents())
        components->ClaimCooldownTime = Time::Now() + 2;
    EngineKVO::Instance()->GetDitchUnitCleanupModule().QueueForCleanup(unit);
}

// Clean-up

void DitchUnitCleanupModule::QueueForCleanup(Unit& unit) {
    // Expiry runs on scenario time, unlike the claim pause, and Update compares it with that same
    // clock.
    const double expiry = EngineKVO::Instance()->ScenarioElapsedTime +
                          GameSettings::Current().ditchUnitSettings->TimeOfPersistingDitchedShip;
    cleanupItems.push_back({unit, expiry});
}

void DitchUnitCleanupModule::Update() {
    if (cleanupItems.empty()) return;
    // The wrap also covers a list that has shrunk, or been replaced through SetCleanupItems, since
    // the last frame.
    if (++currentCleanupIndex >= static_cast<int>(cleanupItems.size())) currentCleanupIndex = 0;
    // Works on a copy, so the unit reference stays usable whatever the kill does to the list.
    const DitchedUnitCleanupItem item = cleanupItems[currentCleanupIndex];
    // A ship that is gone or has a faction again skips this block and is merely struck off the
    // list.
    if (item.unit && !item.unit->GetFaction()) {
        // Not yet due: the item stays and is looked at again on a later round.
        if (!(item.TimeOfExpiry < EngineKVO::Instance()->ScenarioElapsedTime)) return;
        if (const Ref<DestructableUnit> health = item.unit->GetDestructable()) {
            health->KillAnonymously();
        } else {
            Destroy(item.unit->GetObject());
        }
    }
    cleanupItems.erase(cleanupItems.begin() + currentCleanupIndex);
}

// Claiming

bool ClaimUnitHelper::IsClaimableUnitType(Ref<Unit> unit) {
    if (!unit || !unit->IsValidAndNotDestroyed()) return false;
    return unit->GetUnitType() == UnitType::Station || unit->GetUnitType() == UnitType::Ship;
}

bool ClaimUnitHelper::CanClaimUnit(const Unit& unit) {
    // Its kind first, where it has one: most units a faction's scans ask about are rocks, gates and loose cargo, and
    // the reference made for the check of the rest reads a line of the unit that nothing else here reads.
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (unitClass && unitClass->unitType != UnitType::Station && unitClass->unitType != UnitType::Ship) return false;
    // The cast is there because the check takes a mutable reference; it only reads the unit.
    if (!IsClaimableUnitType(Ref(const_cast<Unit*>(&unit)))) return false;
    // A sector control station cannot be claimed while a faction controls its sector, even if the
    // station itself has no owner.
    if (unit.GetUnitType() == UnitType::Station && unitClass &&
        unitClass->stationPurpose == StationPurpose::SectorControl && unit.GetSector() &&
        unit.GetSector()->GetControllingFaction())
        return false;
    if (unit.GetFaction()) return false;
    // A unit without a component holder has no pause to wait out.
    if (unit.GetComponents() && !(Time::Now() > unit.GetComponents()->ClaimCooldownTime)) return false;
    return !unit.GetTractorer();
}
