/*
 * Decides how an AI-run faction deals with others: war and truce, alliances, docking, trade, intel
 * sales and mercenary hire. Many of the answers hold the faction's opinion of the other party
 * against a threshold, and some shift that threshold by the faction's own traits. A fixed enmity,
 * from the AI settings or from whoever hired the faction as a mercenary, is tested before peace, a
 * truce or a first opinion is considered. Attacks on others come in through requests for help,
 * which can cost the attacker opinion and register damage against it.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include "Common/Factions/FactionStrategy.h"
#include "Common/Units/DamageDirectType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/Types/FactionAIMercenary.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/Relations/FactionOpinionNeutralizerComponent.h"
#include "Engine/Factions/TruceHelper.h"
#include "Engine/Factions/War/FactionPeaceController.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Factions/War/FactionWarFriendRequestor.h"
#include "Engine/Factions/War/FactionWarRequestHandler.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Math/Random.h"

namespace {

constexpr float OpinionToDockAtShip = 0.8f;
constexpr float OpinionToAlly = 0.75f;
constexpr int MaxJumpsBetweenAllies = 2;
constexpr int CreditsKeptWhenHiring = 10000;
constexpr int MinAffordableHireHours = 3;
constexpr int HireHoursLimit = 24;

// Both home sectors must exist before the jump distance between them can be measured. The player
// is ruled out because the alliance is set on both sides without asking the other faction.
bool CouldBeAllies(const Faction& faction, const Faction& other) {
    if (faction.factionType == FactionType::Mercenary || other.IsPlayerFaction() || !other.GetFactionAI()) return false;
    if (faction.IsFreelancer() || other.IsFreelancer() || !faction.GetHomeSector() || !other.GetHomeSector())
        return false;
    return faction.GetHomeSector()->GetJumpDistanceTo(*other.GetHomeSector()) <= MaxJumpsBetweenAllies;
}

}  // namespace

// A hired mercenary takes on the enemies of its hiring faction for as long as that faction is set.
// Without a hirer or the setting, nobody is a fixed enemy.
bool FactionAIBase::IsAlwaysAtWarWithFaction(Faction& otherFaction) const {
    if (aiSettings && aiSettings->HostileWithAll) return true;
    return mercenaryHireInfo && mercenaryHireInfo->HiringFaction &&
           mercenaryHireInfo->HiringFaction->IsHostileToOrAlwaysHostileTo(otherFaction);
}

bool FactionAIBase::RequestToJoinWar(Faction& requestor, const FactionWarDeclaration& declaration) {
    return FactionWarRequestHandler::HandleRequest(requestor, *faction, declaration);
}

// A faction that is not the aggressor is taken to be on the defending side. The lists are bound by
// reference so that the additions land in the declaration itself. Each candidate is recorded as
// asked, and those that accept are recorded as joined too.
void FactionAIBase::OnRequestFriendsToJoinWar(FactionWarDeclaration& declaration) {
    const bool isAggressor = declaration.Aggressor == faction;
    auto& asked =
        isAggressor ? declaration.AggressorFactionsRequestedToJoin : declaration.DefenderFactionsRequestedToJoin;
    auto& joined = isAggressor ? declaration.AggressorFactionsJoined : declaration.DefenderFactionsJoined;
    for (const Ref<Faction> candidate : FactionWarFriendRequestor::MakeRequests(*faction, declaration)) {
        asked.push_back(candidate);
        if (candidate->RequestToJoinInWar(*faction, declaration)) joined.push_back(candidate);
    }
}

// A fixed enmity on either side blocks the peace, so both directions are tested. The attitude must
// have a target faction, as it is dereferenced at once.
bool FactionAIBase::RequestEnforcePeace(FactionAttitude& attitude) {
    Faction& enemy = *attitude.TargetFaction;
    if (IsAlwaysAtWarWithFaction(enemy) || enemy.IsAlwaysHostileToFaction(faction)) return false;
    FactionPeaceController::EnforcePeace(*this, attitude);
    return true;
}

// An empty result means the truce is refused at any price, which callers must keep apart from a
// cost of zero.
std::optional<int> FactionAIBase::RequestTruce(Faction& requestor) {
    if (IsAlwaysAtWarWithFaction(requestor)) return std::nullopt;
    if (faction->factionType == FactionType::BountyHunter && HasBountyObjectivesTargettingFaction(requestor))
        return std::nullopt;
    return TruceHelper::CalculateTruceCost(requestor, *this);
}

void FactionAIBase::SetPermanentWarWithFactionAndWorstOpinion(Faction& otherFaction, bool twoWay) {
    const auto swearEnmity = [](Faction& from, Faction& to) {
        from.SetOpinionWith(to, Faction::WorstOpinion);
        from.SetAsHostileTo(to, true);
    };
    swearEnmity(*faction, otherFaction);
    if (twoWay) swearEnmity(otherFaction, *faction);
}

// A fixed enemy starts hostile on both sides, with an opinion drawn between worst and unfriendly.
// For others the attitude gets a baseline opinion, or is left as it came when the newcomer is
// beneath notice.
void FactionAIBase::OnNewAttitudeWithFaction(Faction& otherFaction, FactionAttitude& attitude) {
    if (IsAlwaysAtWarWithFaction(otherFaction)) {
        faction->SetAsHostileToTwoWay(otherFaction);
        attitude.SetOpinionAndRecordTimeOfChange(Random::Range(Faction::WorstOpinion, Faction::UnfriendlyOpinion));
    } else if (const std::optional<float> firstImpression = GetInitialOpinionWithDiscoveredFaction(otherFaction)) {
        attitude.SetOpinionAndRecordTimeOfChange(*firstImpression);
    }
}

std::optional<float> FactionAIBase::GetInitialOpinionWithDiscoveredFaction(Faction& otherFaction) {
    if (ShouldIgnoreNewlyDiscoveredFaction(otherFaction)) return std::nullopt;
    return FactionOpinionNeutralizerComponent::GetBaselineOpinion(*faction, otherFaction).Opinion;
}

// The great take no notice of the small, except that civilians always size up a crook.
bool FactionAIBase::ShouldIgnoreNewlyDiscoveredFaction(Faction& otherFaction) const {
    // This has to come first: a civilian faction that is not minor would otherwise ignore a minor
    // crook by the rule below.
    if (faction->IsCivilianFromFactionType() && otherFaction.Virtue < Faction::SlightlyLowVirtue) return false;
    return !faction->IsMinor() && otherFaction.IsMinor();
}

bool FactionAIBase::AllyWithOtherFactionRandomly(FactionAttitude& attitude) {
    const Ref<Faction> other = attitude.TargetFaction;
    if (!other || !CouldBeAllies(*faction, *other) || attitude.GetNeutrality() != Neutrality::Neutral ||
        attitude.GetOpinion() <= OpinionToAlly)
        return false;
    // The chance grows with opinion: 0.8 gives 0.21 and 1.0 gives 0.41. As opinion must already
    // exceed 0.75, the chance is above 0.16 whenever the roll is made.
    if (!Random::Chance(attitude.GetOpinion() - 0.59f) || GetTotalNumberOfAlliances() >= MaxFactionAlliances)
        return false;

    // Neutrality is held by each faction separately, so an alliance takes both calls.
    faction->SetNeutralityWith(other, Neutrality::Allied);
    other->SetNeutralityWith(faction, Neutrality::Allied);
    return true;
}

int FactionAIBase::GetTotalNumberOfAlliances() const { return static_cast<int>(faction->GetAllies().size()); }

void FactionAIBase::BreakAllAlliances() {
    for (const Ref<Faction> ally : faction->GetAllies()) BreakAllianceTwoWay(*faction->GetAttitude(ally));
}

void FactionAIBase::BreakAllianceTwoWay(FactionAttitude& attitude) {
    Faction& other = *attitude.TargetFaction;
    faction->SetAsNeutralWith(other);
    // The other side is reset only if it still counts as allied. Otherwise a hostility it has
    // taken up meanwhile would be softened to neutral.
    if (other.IsAlliedTo(faction)) other.SetAsNeutralWith(faction);
}

// A controller that cares more for the victim than for the attacker takes the attack a little personally. Enough of
// that crosses its war threshold.
void FactionAIBase::ProcessRequestForHelp(FactionAIBase& requestor, Ref<Faction> attackingFaction,
                                          Sector& attackSector) {
    if (!attackingFaction || attackingFaction == faction) return;

    float sympathy = faction->GetEffectiveOpinionOrNull(requestor.GetFaction()).value_or(0);
    if (FactionAttitude* towardsAttacker = faction->GetAttitude(attackingFaction)) {
        // Allies and enemies of the attacker do not react; only a neutral attitude can be worn
        // down here.
        if (towardsAttacker->GetNeutrality() != Neutrality::Neutral) return;
        // Opinion is read before it is lowered further down, so the drop tells from the next
        // attack on. Bounty hunters lose no opinion, but the 0.25 taken off makes outrage at them
        // less likely.
        sympathy -= towardsAttacker->GetOpinion();
        if (attackingFaction->factionType == FactionType::BountyHunter)
            sympathy -= 0.25f;
        else
            faction->ChangeOpinion(*towardsAttacker, -Random::Range(0.04f, 0.065f));
    }

    // With an opinion of 0.5 of the victim, 0.1 of the attacker and an aggression of 0.5, outrage
    // is 0.4 + 0.05 = 0.45. A first offence still registers only 0.1 damage, while a later one
    // registers 0.45 * 20 = 9.
    const float outrage = sympathy + 0.1f * faction->Aggression;
    if (outrage <= 0) return;
    // Read before the damage is registered, since both the amount and the notice to the player
    // depend on how things stood before this attack.
    const bool isFirstOffence = faction->GetRecentDamageFrom(attackingFaction) <= 0;
    faction->HandleDamageFromSource(isFirstOffence ? 0.1f : outrage * 20, attackingFaction, {},
                                    DamageDirectType::Indirect);
    if (isFirstOffence && attackingFaction->IsPlayerFaction())
        engine->universeEventsNotifierController->OnFactionPissedAtPlayerForAttackingCivilians(
            *faction, *requestor.GetFaction(), attackSector);
}

float FactionAIBase::GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction&) const {
    return Faction::GetRecentDamageSettings().NpcFactionIndirectDamageMultiplier;
}

// Ships are stricter than other dock targets: unless the owner is an equipment dealer, a visitor
// needs an opinion above 0.8. An unknown opinion counts as 0 and is refused. A null target is
// judged by attitude, as a station would be.
bool FactionAIBase::RequestDock(Ref<Unit> dockTarget, Ref<Faction> requestorFaction) {
    if (requestorFaction == faction) return true;
    const bool isPrivateCarrier =
        dockTarget && UnitExtensions::IsShip(*dockTarget) && faction->factionType != FactionType::EquipmentDealer;
    if (!isPrivateCarrier) return faction->RequestDockByAttitude(requestorFaction);
    return faction->GetEffectiveOpinionOrNull(requestorFaction).value_or(0) > OpinionToDockAtShip;
}

// A slight dislike does not stop trade. The opinion must be above -0.05 at a cooperation of 0, and
// above -0.25 at a cooperation of 1.
bool FactionAIBase::WillTradeWith(Ref<Faction> otherFaction) const {
    return !faction->IsHostileToOrAlwaysHostileTo(otherFaction) &&
           faction->GetOpinion(otherFaction) > -0.2f * faction->Cooperation - 0.05f;
}

bool FactionAIBase::WillSellIntelTo(Ref<Faction> otherFaction) const { return WillTradeWith(otherFaction); }

// The bar falls from 0.5 at a cooperation of 0 to 0.3 at a cooperation of 1.
bool FactionAIBase::TrustsEnoughToSellIntel(Ref<Faction> otherFaction) const {
    return faction->GetOpinion(otherFaction) >= 0.5f - 0.2f * faction->Cooperation;
}

// Only intel on the faction's own units is guarded, and civilian factions do not guard even that.
// With virtue and cooperation both at 0.5 the buyer needs an opinion of 0.5 - 0.25 - 0.1 = 0.15,
// or 0.55 if the seller is a bandit or outlaw.
bool FactionAIBase::WillSellIntelItemTo(Ref<Faction> buyer, const Unit& unit) const {
    if (faction->IsCivilianFromFactionType() || unit.GetFaction() != faction) return true;
    const float secrecy = FactionExtensions::IsBanditOrOutlaw(*faction) ? 0.9f : 0.5f;
    return faction->GetOpinion(buyer) >= secrecy - 0.5f * faction->Virtue - 0.2f * faction->Cooperation;
}

bool FactionAIBase::RequestHireMercenary(Fleet& mercenaryFleet, Fleet& targetFleet, FactionAIMercenary& mercenary) {
    if (GetMaxMercenaryHireHours(mercenary.GetHourlyRate(mercenaryFleet, faction)) < MinAffordableHireHours)
        return false;
    const FactionType type = faction->factionType;
    if (type == FactionType::StationBuilder || type == FactionType::Explorer || type == FactionType::Mercenary)
        return false;

    // Outlaws, and fleets already under attack, take any hireling that is not hostile and is liked
    // better than unfriendly; an unknown one counts as worst and fails. In calmer times only
    // trading and mining fleets get an escort.
    if (FactionExtensions::IsBanditOrOutlaw(*faction) || targetFleet.IsUnderAttack()) {
        Faction& hireling = *mercenary.GetFaction();
        return !hireling.IsHostileToOrAlwaysHostileTo(faction) &&
               faction->GetEffectiveOpinionOrNull(hireling).value_or(Faction::WorstOpinion) >
                   Faction::UnfriendlyOpinion;
    }
    return targetFleet.FleetStrategy == FactionStrategy::Trade || targetFleet.FleetStrategy == FactionStrategy::Mine;
}

int FactionAIBase::GetHiredMercenaryHours(Fleet& mercenaryFleet, FactionAIMercenary& mercenary) {
    const int affordableHours = GetMaxMercenaryHireHours(mercenary.GetHourlyRate(mercenaryFleet, faction));
    // With 40 affordable hours the draw runs from 1 to 24, with 5 from 1 to 5. The test for less
    // than 1 also catches the negative hours of a faction short of credits.
    return affordableHours < 1 ? 0 : Random::Range(1, std::min(affordableHours, HireHoursLimit));
}

// With 25000 credits and a rate of 2000 this gives (25000 - 10000) / 2000 = 7 whole hours. Below
// 10000 credits the result can be negative, so callers compare it with a minimum. A rate under 1
// gives 0, which also avoids a division by zero.
int FactionAIBase::GetMaxMercenaryHireHours(int hourlyRate) const {
    return hourlyRate < 1 ? 0 : (faction->GetCredits() - CreditsKeptWhenHiring) / hourlyRate;
}

// A pilot of the local faction stands for the local person, whoever is at the controls. A unit
// without a pilot gives null.
Ref<Person> FactionAIBase::GetActualControllerOfUnit(const Unit& unit) {
    const Ref<Person> pilot = UnitExtensions::GetPilot(unit);
    return pilot && PersonExtensions::IsLocalFaction(*pilot) ? EngineKVO::Instance()->GetLocalPerson() : pilot;
}
