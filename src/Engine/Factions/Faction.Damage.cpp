/*
 * Turns harm done to a faction into grudges, lower opinions and wars, and later lets both grudge
 * and war run out. Losses are passed to the recent-damage controller, while one record per
 * offending faction sits in recentDamageReceived. UpdateRecentDamageReceived walks those records
 * and hands each live one to CheckRecentDamage, which either charges new damage against the
 * opinion, perhaps declaring war, or lets old damage fade. UpdateHostilities ends wars whose time
 * is up, one relation per call, if the AI agrees. Much of this does nothing for a faction without
 * an AI.
 */
#include "Engine/Factions/Faction.h"

#include <stdexcept>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/War/FactionRecentDamageController.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Factions/War/FactionWarDeclarationMessageGenerator.h"
#include "Engine/Factions/War/FactionWarDeclarationsController.h"
#include "Engine/Heatmaps/FactionHeatmap.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Unit.h"
#include "Utils/LogWrapper.h"

namespace {
constexpr float TheftWitnessDistance = 500;
}

FactionRecentDamageSettings& Faction::GetRecentDamageSettings() {
    return *GetFactionSettings().factionRecentDamageSettings;
}

void Faction::HandleDamageFromSource(float damage, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                     DamageDirectType damageDirectType) {
    FactionRecentDamageController::HandleDamageFromSource(*this, damage, sourceFaction, sourceUnit, damageDirectType);
}

// The AI hears of the loss first, and UnitLost is raised last, after damage and statistics are
// recorded. Without an engine the whole loss is ignored.
void Faction::HandleOwnedUnitKilled(Unit& lostUnit, UnitClass& lostUnitClass, Ref<Unit> attacker,
                                    Ref<Faction> attackerFaction, DamageDirectType damageDirectType) {
    if (!engine) return;
    if (factionAi) factionAi->HandleOwnedUnitKilled(lostUnit, attacker, attackerFaction);

    const Ref<Sector> sector = lostUnit.GetSector();
    if (Heatmap && sector && GameSettings::Current().debugSettings->FactionHeatmapEnabled)
        Heatmap->UpdateHeatmapHeat(*sector, lostUnit.GetObject().GetPosition(), 1, true);

    // Only a kill by a different, known faction counts as damage; losing a unit to its own side or
    // to an unknown cause still reaches the AI, the statistics and UnitLost.
    if (attackerFaction && attackerFaction != this) {
        LogWrapper::Trace("{0}: That bastard \"{1}\" has destroyed my unit in the \"{2}\" sector", *this,
                          attackerFaction->Name, sector ? sector->Name : "Unknown");
        HandleDamageFromSource(FactionRecentDamageController::CalculateDamageFromLostUnit(lostUnitClass),
                               attackerFaction, attacker, damageDirectType);
    }
    if (Stats) Stats->RecordLostUnit(lostUnit);
    UnitLost(lostUnit, attacker, attackerFaction);
}

void Faction::HandleOwnedPersonKilled(Person&, Ref<Unit> killerUnit, Ref<Faction> killerFaction,
                                      DamageDirectType damageDirectType) {
    if (engine)
        HandleDamageFromSource(FactionRecentDamageController::CalculateDamageFromLostPerson(), killerFaction,
                               killerUnit, damageDirectType);
}

void Faction::HandleKilledAnotherFactionsUnit(Unit& killedUnit, Ref<Unit>, Ref<Faction>) {
    if (Stats) Stats->RecordKilledUnit(killedUnit);
}

// The AI is told even when the thief is unknown. The rest needs a thieving faction, and then a
// unit that is active in the engine, because its sector and position are read to look for a
// witness.
void Faction::HandleCargoStolen(Ref<Faction> thievingFaction, Ref<Unit> thievingUnit, int cargoValue) {
    if (factionAi) factionAi->HandleCargoStolen(thievingFaction, thievingUnit, cargoValue);
    if (!thievingFaction) return;

    LogWrapper::Trace("{0}: Cargo stolen by {1} Unit: {2}. Applying damage...", *this, thievingFaction, thievingUnit);
    if (!thievingUnit || !thievingUnit->IsActiveInEngine()) return;
    const Ref<Person> witness =
        GetPilotNearbyToPosition(*thievingUnit->GetSector(), thievingUnit->GetSectorPosition(), TheftWitnessDistance);
    // A witness who is busy fighting says nothing about the theft.
    if (witness && !PersonExtensions::IsInCombat(*witness))
        witness->RaiseDialogEventRandomly(engine->DialogEvents->CargoStolenByOther, 0.5f);
}

// Returns copies, so a caller may remove records while walking the result, as
// UpdateRecentDamageReceived does. A change made to a copy does not reach the stored record.
std::vector<FactionRecentDamage> Faction::GetRecentDamageItems() const {
    std::vector<FactionRecentDamage> items;
    for (const auto& [sourceId, record] : recentDamageReceived)
        if (record.TargetFaction) items.push_back(record);
    return items;
}

FactionRecentDamage* Faction::GetRecentDamageItem(Ref<Faction> faction) {
    const auto found = recentDamageReceived.find(faction);
    return found == recentDamageReceived.end() ? nullptr : &found->second;
}

FactionRecentDamage& Faction::GetOrCreateRecentDamageItem(Faction& faction) {
    FactionRecentDamage& record = recentDamageReceived[faction];
    // Set on every call, because the map's operator[] makes an empty record for a new key and
    // GetRecentDamageItems leaves out records that have no TargetFaction.
    record.TargetFaction = faction;
    return record;
}

float Faction::GetRecentDamageFrom(Ref<Faction> targetFaction) const {
    const auto found = recentDamageReceived.find(targetFaction);
    return found == recentDamageReceived.end() ? 0 : found->second.GetRecentDamageReceived();
}

void Faction::RemoveRecentDamageFrom(Ref<Faction> faction) { recentDamageReceived.erase(faction); }

void Faction::UpdateRecentDamageReceived() {
    // Drops records whose faction reference is empty before anything looks them up.
    std::erase_if(recentDamageReceived, [](const auto& entry) { return !entry.first; });
    for (const FactionRecentDamage& snapshot : GetRecentDamageItems()) {
        const Ref<Faction> source = snapshot.TargetFaction;
        // The snapshot is only a copy, so the live record is looked up again, and may have gone
        // since. The copy also keeps this loop valid when the removal below erases from the map.
        FactionRecentDamage* record = GetRecentDamageItem(source);
        if (!record || !source->IsValidInGame() || record->GetRecentDamageReceived() <= 0) continue;
        CheckRecentDamage(*record);
        // A record that this check has brought down to zero is forgotten. One that was already at
        // zero, or whose faction is not valid in the game, was skipped above and stays.
        if (record->GetRecentDamageReceived() <= 0) RemoveRecentDamageFrom(source);
    }
}

// Compares the damage total with the total saved at the end of the last check. Growth means new
// attacks. With 10 saved, 25 now and a MinDamagePerAttack of 5, the total becomes 30, the
// threshold is tested against 30, and the opinion drops by 20 times the setting. Without growth,
// the total fades once the last hit is old enough.
void Faction::CheckRecentDamage(FactionRecentDamage& record) {
    const FactionRecentDamageSettings& settings = GetRecentDamageSettings();
    Faction& source = *record.TargetFaction;
    CreateAttitudeIfNone(source);

    if (record.GetRecentDamageReceived() > record.LastAttackOpinionChangeRecentAttacks) {
        // Added on top of the total once for each check that finds growth, however many hits came
        // in between; it is not a floor for small hits.
        record.AddToRecentDamageReceived(settings.MinDamagePerAttack);
        // The player's faction gathers and loses recent damage like others, but its opinions and
        // wars are not decided here.
        if (!IsPlayerFaction()) {
            const float newDamage = record.GetRecentDamageReceived() - record.LastAttackOpinionChangeRecentAttacks;
            // The threshold depends on the opinion, so it is tested before this damage is charged
            // to that opinion. Swapping the two lines would let the same damage count twice
            // towards war.
            SetHostileIfRecentAttackThresholdBreach(source, record.GetRecentDamageReceived());
            ChangeOpinion(source, -newDamage * GetFactionSettings().OpinionChangeBasedOnRecentDamage);
        }
    } else if (Time::Now() - record.TimeOfLastDamageReceived > settings.RecentAttacksTimeBeforeDissipation) {
        DissipateRecentDamageReceived(record);
    }

    // The cap comes before the total is saved as the next baseline. If the baseline kept the
    // uncapped figure, later hits could stay below it and go unnoticed.
    record.SetRecentDamageReceived(std::min(record.GetRecentDamageReceived(), settings.RecentAttacksMaxValue));
    record.LastAttackOpinionChangeRecentAttacks = record.GetRecentDamageReceived();
    LogWrapper::Trace("{0}: I've had damage from {1}. My new opinion of him: {2}", *this, source, GetOpinion(source));
}

// Takes off the amount for one check: at a rate of 2 per second and a check interval of 5 seconds,
// 10. The total therefore fades at the intended speed only if checks really come at that interval.
void Faction::DissipateRecentDamageReceived(FactionRecentDamage& recentDamage) {
    const FactionRecentDamageSettings& settings = GetRecentDamageSettings();
    recentDamage.AddToRecentDamageReceived(-settings.RecentAttacksDissipationRatePerSecond *
                                           settings.RecentAttacksDissipationChkRate);
}

// With positive settings, a good opinion raises the damage that is tolerated and aggression lowers
// it. For a base of 100, an opinion addition of 50, an opinion of -0.5, an aggression of 0.6 and
// an aggression factor of 20, the result is 100 - 25 - 12 = 63.
float Faction::GetRecentAttacksThreshold(float opinion) const {
    const FactionRecentDamageSettings& settings = GetRecentDamageSettings();
    return settings.RecentAttacksThreshold + settings.RecentAttacksOpinionAddition * opinion -
           Aggression * settings.RecentAttacksAgressionFactor;
}

// Returns true only when this call declares a new war. Permanent peace, a war already running and
// damage up to and including the threshold all give false.
bool Faction::SetHostileIfRecentAttackThresholdBreach(Faction& damageInflictorFaction, float damageReceived) {
    if (&damageInflictorFaction == this)
        throw std::invalid_argument(Format("{0}: Trying to examine attacks from same faction: ", *this));
    LogWrapper::Trace("{0}: Inspecting recent attacks.. Damage Received: {1}.", *this, damageReceived);

    // The throw above has ruled out the faction itself, the case in which no attitude can be made
    // and null would come back.
    FactionAttitude& attitude = *GetOrCreateAttitude(damageInflictorFaction);
    if (attitude.PermanentPeace) return false;
    if (attitude.IsHostile()) {
        // Further attacks during a war restart its countdown from now, so a war does not time out
        // while the damage keeps growing.
        UpdateHostilityCoolDownTime(attitude, attitude.GetOpinion());
        LogWrapper::Trace("{0}: extending hostilities with ({1}) to {2} seconds.", *this, damageInflictorFaction,
                          attitude.HostilityEndTime);
        return false;
    }
    if (damageReceived <= GetRecentAttacksThreshold(attitude.GetOpinion())) return false;

    LogWrapper::Trace("{0}: Damage threshold reached. Damage: {1} from {2}", *this, damageReceived,
                      damageInflictorFaction);
    const FactionWarDeclaration declaration = FactionWarDeclarationsController::CreateWarDeclaration(
        *this, damageInflictorFaction, FactionWarMotivation::UnderAttack);
    FactionWarDeclarationsController::ApplyWarDeclaration(declaration);
    // A faction without people goes to war without any message.
    if (!people.empty()) GenerateNotificationsForWar(damageInflictorFaction, declaration);
    return true;
}

// A war on the player is reported without conditions. A war between others is reported only if
// there is a local faction and both sides pass the test in ShouldShowPlayerNotificationForNpcWar.
void Faction::GenerateNotificationsForWar(Faction& damageInflictorFaction,
                                          const FactionWarDeclaration& warDeclaration) {
    if (damageInflictorFaction.IsPlayerFaction())
        FactionWarDeclarationMessageGenerator::GenerateAndSendForWarDeclaredOnPlayer(warDeclaration);
    else if (EngineKVO::Instance()->GetLocalFaction() && ShouldShowPlayerNotificationForNpcWar(warDeclaration))
        FactionWarDeclarationMessageGenerator::GenerateAndSendForWarDeclaredBetweenNpcs(warDeclaration);
}

bool Faction::ShouldShowPlayerNotificationForNpcWar(const FactionWarDeclaration& warDeclaration) {
    // Both sides must be AI factions that the player knows, and neither a freelancer, a bandit nor
    // hostile to all. Missing AI settings are logged and count as not newsworthy. The defender is
    // not examined once the aggressor has failed.
    const auto isNewsworthy = [](Faction& side, std::string_view settingsMissing) {
        if (side.IsFreelancer() || !side.IsAIFactionType()) return false;
        if (!side.AISettings) {
            Log::Error(settingsMissing, side);
            return false;
        }
        return !side.AISettings->HostileWithAll && side.factionType != FactionType::Bandit && side.IsKnownToPlayer();
    };
    return isNewsworthy(*warDeclaration.Aggressor, "Expecting NPC faction (aggressor) {0} to have AI Settings") &&
           isNewsworthy(*warDeclaration.Defender, "Expecting NPC faction (defender) {0} to have AI Settings");
}

// Looks at one relation per call to spread the work: with three relations and the index at 0,
// successive calls look at 1, 2 and 0. An expired war may thus last until its turn comes round.
void Faction::UpdateHostilities() {
    if (relations.empty()) return;
    // The bound is tested on every call because relations may have shrunk since the last one.
    if (++hostilityTimeoutCheckIndex >= relations.size()) hostilityTimeoutCheckIndex = 0;

    FactionAttitude& attitude = *relations[hostilityTimeoutCheckIndex];
    const bool hasRunOut = attitude.TargetFaction && attitude.IsHostile() && !attitude.RestrictHostilityTimeout &&
                           attitude.HostilityEndTime < ScenarioNow();
    // The AI has the last word. If it refuses, the war goes on and is asked about again on a later
    // round; without an AI, wars do not time out here.
    if (!hasRunOut || !factionAi || !factionAi->RequestEnforcePeace(attitude)) return;

    LogWrapper::Trace("{0}: Made peace with {1} because hostility end time is reached. Current opinion: {2}", *this,
                      attitude.TargetFaction, attitude.GetOpinion());
    ++DebugCounters().NumTimesFactionAIPeaceTreatiesSigned;
}

bool Faction::RequestToJoinInWar(Faction& requestor, const FactionWarDeclaration& warDeclaration) {
    // A faction without an AI declines. The branches below only choose the wording of the log, by
    // whether the requestor is the aggressor.
    const bool joins = factionAi && factionAi->RequestToJoinWar(requestor, warDeclaration);
    if (warDeclaration.Aggressor == requestor)
        LogWrapper::Trace("Faction {0} was requested to join an aggressive war against {1}. Response: {2}", *this,
                          warDeclaration.Defender, joins);
    else
        LogWrapper::Trace("Faction {0} was requested to join a defensive war against {1}. Response: {2}", *this,
                          warDeclaration.Aggressor, joins);
    return joins;
}

void Faction::RequestHelpAgainstAttackingFaction(FactionAIBase& requestor, Ref<Faction> attackingFaction,
                                                 Sector& attackSector) {
    if (factionAi) factionAi->ProcessRequestForHelp(requestor, attackingFaction, attackSector);
}
