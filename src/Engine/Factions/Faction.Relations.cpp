/*
 * Holds what a faction thinks of others: a stance, an opinion and how long a war lasts. Each
 * attitude is reachable by the other faction's id and through the relations list, while stances
 * and opinions towards generated ids are also copied into compact tables for quick reading. Stance
 * changes must therefore go through SetAttitudeNeutrality, which writes both places;
 * SetNeutralityWith adds the effects of war and peace on top. An attitude belongs to one side
 * only, so the two-way methods call both factions.
 */
#include "Engine/Factions/Faction.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineTypes.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/People/Person.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Utils/LogWrapper.h"

namespace {

// Faction ids below this are kept in a table: the game hands them out from 0 up.
constexpr int DenseFactionIdLimit = 1 << 14;

// The place of a faction id in the set of stances, or -1 if it has none there.
int StanceIndexOf(int id) {
    // The id FirstGeneratedId gets place 0 and the next one place 1; ids before it, or PlaceLimit
    // or more past it, have no place.
    const int index = id - FirstGeneratedId;
    return index >= 0 && index < FactionStanceSet::PlaceLimit ? index : -1;
}

// The codes: Neutral is 0, the set's own code for every place that it does not hold; the last says that the stance
// is none of the three (a damaged save may hold any number), so the attitude says.
constexpr std::uint8_t StanceNeutral = FactionStanceSet::Neutral, StanceHostile = 1, StanceAllied = 2,
                       StanceHeldByAttitude = 3;
// Indexed by the codes above, so the order must match them. StanceHeldByAttitude lies past the end
// and must be tested for before indexing.
constexpr Neutrality NeutralityOfStance[] = {Neutrality::Neutral, Neutrality::Hostile, Neutrality::Allied};

std::uint8_t StanceCode(Neutrality neutrality) {
    switch (neutrality) {
        case Neutrality::Neutral: return StanceNeutral;
        case Neutrality::Hostile: return StanceHostile;
        case Neutrality::Allied: return StanceAllied;
    }
    // Reached by a value that is none of the enum's three.
    return StanceHeldByAttitude;
}

template <class Predicate>
std::vector<Ref<Faction>> TargetsOfAttitudes(const Faction& faction, Predicate predicate) {
    std::vector<Ref<Faction>> targets;
    for (const auto& attitude : faction.GetRelations())
        if (attitude->TargetFaction && predicate(*attitude)) targets.push_back(attitude->TargetFaction);
    return targets;
}

}  // namespace

// Ids from 0 to 16383 index a table directly, others go through a map. An id past the table's
// present end, such as 5 in a table of 3, means no attitude.
FactionAttitude* Faction::GetAttitude(Ref<Faction> faction) const {
    if (!faction) return nullptr;
    const int id = faction->UniqueId;
    if (id >= 0 && id < DenseFactionIdLimit)
        return static_cast<size_t>(id) < attitudeByTargetId.size() ? attitudeByTargetId[id].get() : nullptr;
    const std::shared_ptr<FactionAttitude>* found = attitudeByOtherTargetId.Find(id);
    return found ? found->get() : nullptr;
}

// Files an attitude under an id, or removes it when given null, and brings the copied stance and
// opinion along. The relations list is not touched; callers keep that in step themselves.
void Faction::SetAttitudeById(int targetId, std::shared_ptr<FactionAttitude> attitude) {
    if (targetId < 0 || targetId >= DenseFactionIdLimit) {
        SetStanceById(targetId, attitude ? attitude->GetNeutrality() : Neutrality::Neutral);
        if (const int place = StanceIndexOf(targetId); place >= 0) {
            // The attitude held before no longer files its opinion here; the new one does, from now on.
            if (const std::shared_ptr<FactionAttitude>* held = attitudeByOtherTargetId.Find(targetId))
                (*held)->filedPlace = -1;
            // The opinion table grows only when there is something to store. Removing beyond its
            // end needs no work, since a missing place already reads as neutral.
            if (static_cast<size_t>(place) >= opinionByGeneratedPlace.size() && attitude)
                opinionByGeneratedPlace.resize(static_cast<size_t>(place) + 1, NeutralOpinion);
            if (static_cast<size_t>(place) < opinionByGeneratedPlace.size())
                opinionByGeneratedPlace[place] = attitude ? attitude->GetOpinion() : NeutralOpinion;
            // Set after the held attitude was cleared above, so filing the same attitude again
            // still leaves it with its place.
            if (attitude) attitude->filedPlace = place;
        }
        // Comes last because the move empties the pointer, which the steps above still read.
        if (attitude)
            attitudeByOtherTargetId.InsertOrAssign(targetId, std::move(attitude));
        else
            attitudeByOtherTargetId.Erase(targetId);
        return;
    }
    if (static_cast<size_t>(targetId) >= attitudeByTargetId.size()) {
        if (!attitude) return;
        attitudeByTargetId.resize(static_cast<size_t>(targetId) + 1, nullptr);
    }
    attitudeByTargetId[targetId] = std::move(attitude);
}

void Faction::SetStanceById(int targetId, Neutrality neutrality) {
    if (const int index = StanceIndexOf(targetId); index >= 0) stanceByGeneratedId.Set(index, StanceCode(neutrality));
}

// The usual case is an attitude filed under its target's present id, where one write to the stance
// table is enough. Otherwise it must at least be in relations, and each map key that holds it gets
// the new stance.
void Faction::SetAttitudeNeutrality(FactionAttitude& attitude, Neutrality neutrality) {
    if (attitude.TargetFaction && GetAttitude(attitude.TargetFaction) == &attitude) {
        attitude.neutrality = neutrality;
        SetStanceById(attitude.TargetFaction->UniqueId, neutrality);
        return;
    }
    // Checked before anything is written, so a foreign attitude is left unchanged when this
    // throws.
    if (std::ranges::none_of(relations, [&](const auto& held) { return held.get() == &attitude; }))
        throw std::invalid_argument(Format("{0}: Cannot change the stance of an attitude that is not its own", *this));
    attitude.neutrality = neutrality;
    // Its target gone, or gone by another id since it was made: wherever the map holds it.
    std::vector<int> keys;
    attitudeByOtherTargetId.ForEach([&](int key, const std::shared_ptr<FactionAttitude>& held) {
        if (held.get() == &attitude) keys.push_back(key);
    });
    for (const int key : keys) SetStanceById(key, neutrality);
}

// Returns null for an empty reference and for the faction itself, so callers must be ready for
// that or rule it out first.
FactionAttitude* Faction::GetOrCreateAttitude(Ref<Faction> faction, bool tellAi) {
    if (!faction) return nullptr;
    FactionAttitude* existing = GetAttitude(faction);
    return existing ? existing : CreateNewAttitude(*faction, tellAi);
}

FactionAttitude* Faction::CreateNewAttitude(Faction& faction, bool tellAi) {
    if (HasAttitudeToFaction(faction)) {
        Log::Error("Faction \"{0}\" - already has attitude with faction {1}", *this, faction);
        return nullptr;
    }
    // Only logged: the attitude is still made for a faction that has no engine yet.
    if (!faction.engine)
        Log::Error("Faction \"{0}\" - attempting to create attitude with uninitialised faction: \"{1}\"", *this,
                   faction);
    if (&faction == this) {
        Log::Error("Faction \"{0}\" cannot set attitude with itself", *this);
        return nullptr;
    }

    const std::shared_ptr<FactionAttitude> attitude = attitudeBlocks.Make();
    attitude->TargetFaction = faction;
    attitude->CreatedTime = ScenarioNow();
    SetAttitudeById(faction.UniqueId, attitude);
    relations.push_back(attitude);
    // The AI is told last, when the attitude can already be found by id and in relations, so it
    // may look it up or change it.
    if (factionAi && tellAi) factionAi->OnNewAttitudeWithFaction(faction, *attitude);
    return attitude.get();
}

void Faction::CreateAttitudeIfNone(Ref<Faction> faction) { GetOrCreateAttitude(faction); }

FactionAttitude* Faction::CreateOrSetAttitude(Faction& targetFaction, float opinion, Neutrality neutrality) {
    // Needed because GetOrCreateAttitude would return null for the faction itself and the next
    // lines use its result unchecked.
    if (&targetFaction == this) {
        Log::Error("Faction {0}:Cannot create an attitude to oneself", *this);
        return nullptr;
    }
    FactionAttitude* attitude = GetOrCreateAttitude(targetFaction);
    attitude->SetOpinionAndRecordTimeOfChange(opinion);
    // Sets the stance directly, without OnMadeHostileTo: the given opinion is kept as it is and no
    // end time is worked out for a war begun this way.
    SetAttitudeNeutrality(*attitude, neutrality);
    return attitude;
}

void Faction::RemoveAttitude(Faction& targetFaction) {
    // Peace is made while the attitude still exists. If there is none, the stance already reads as
    // Neutral and nothing is created just to be removed. Pointers obtained earlier from
    // GetAttitude should not be used after this method.
    SetAsNeutralWith(targetFaction);
    SetAttitudeById(targetFaction.UniqueId, nullptr);
    std::erase_if(relations, [&](const auto& attitude) { return attitude->TargetFaction == targetFaction; });
}

void Faction::DiscoverAllFactions() {
    for (const Ref<Faction> other : engine->GetFactions()) {
        // Every pair is made in both directions, since an attitude on one side does not create the
        // other.
        if (!other || other == this) continue;
        CreateAttitudeIfNone(other);
        other->CreateAttitudeIfNone(this);
    }
}

bool Faction::IsKnownToPlayer() {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    return player && player->HasAttitudeToFaction(this);
}

Neutrality Faction::GetNeutralityWithInternal(Ref<Faction> faction) const {
    if (!faction) return Neutrality::Neutral;
    // For ids with a place the table answers without touching the attitude. A place never set
    // reads as Neutral, the same answer as having no attitude; only StanceHeldByAttitude falls
    // through to the lookup below.
    if (const int index = StanceIndexOf(faction->UniqueId); index >= 0)
        if (const int stance = stanceByGeneratedId.Get(index); stance != StanceHeldByAttitude)
            return NeutralityOfStance[stance];
    const FactionAttitude* attitude = GetAttitude(faction);
    return attitude ? attitude->GetNeutrality() : Neutrality::Neutral;
}

// The stored stance before the AI's standing enmity: asking the AI changes nothing, so the answer is the same, and a
// stance stored as Hostile spares the reads of the AI and its settings.
Neutrality Faction::GetNeutralityWith(Ref<Faction> faction) const {
    const Neutrality stored = GetNeutralityWithInternal(faction);
    return stored != Neutrality::Hostile && IsAlwaysHostileToFaction(faction) ? Neutrality::Hostile : stored;
}

// Asked thousands of times a frame in a large universe: the reading of the stance is kept within it.
[[gnu::flatten]] bool Faction::IsHostileTo(Ref<Faction> faction) const {
    // Ties the class layout to this reading: the stance table must end within 64 bytes of
    // UniqueId, the size of a common cache line, and the AI fields must start there. Moving or
    // adding members in between stops the build here.
    static_assert(offsetof(Faction, UniqueId) % 64 == 0 &&
                  offsetof(Faction, stanceByGeneratedId) + sizeof(stanceByGeneratedId) - offsetof(Faction, UniqueId) <=
                      64 &&
                  offsetof(Faction, factionAi) - offsetof(Faction, UniqueId) < 64 &&
                  offsetof(Faction, IsIgnoredByAI) - offsetof(Faction, UniqueId) < 64);
    return GetNeutralityWithInternal(faction) == Neutrality::Hostile;
}

bool Faction::IsHostileTo(const Unit& unit) const { return IsHostileTo(unit.GetFaction()); }

bool Faction::IsHostileTo(const Person& person) const { return IsHostileTo(person.GetFaction()); }

bool Faction::IsHostileToOrAlwaysHostileTo(Ref<Faction> faction) const {
    // The stored stance is tried first, so the AI is asked only when that does not settle it.
    return IsHostileTo(faction) || IsAlwaysHostileToFaction(faction);
}

bool Faction::IsHostileToOrAlwaysHostileTo(const Unit& unit) const {
    return IsHostileToOrAlwaysHostileTo(unit.GetFaction());
}

// False for an empty reference, for the faction itself and for a faction without an AI.
bool Faction::IsAlwaysHostileToFaction(Ref<Faction> faction) const {
    return faction && faction != this && factionAi && factionAi->IsAlwaysAtWarWithFaction(*faction);
}

bool Faction::IsAlliedTo(Ref<Faction> faction) const {
    return GetNeutralityWithInternal(faction) == Neutrality::Allied;
}

bool Faction::IsFactionHostileTo(Ref<Faction> sourceFaction, Ref<Faction> targetFaction) {
    return sourceFaction && sourceFaction->IsHostileTo(targetFaction);
}

bool Faction::IsEitherFactionHostileTo(Ref<Faction> sourceFaction, Ref<Faction> targetFaction) {
    return IsFactionHostileTo(sourceFaction, targetFaction) || IsFactionHostileTo(targetFaction, sourceFaction);
}

void Faction::SetNeutralityWith(Ref<Faction> faction, Neutrality neutrality) {
    // An unchanged stance stops here, so asking for Neutral creates no attitude and repeating
    // Hostile does not restart a war's countdown.
    if (neutrality == GetNeutralityWithInternal(faction)) return;
    FactionAttitude* attitude = GetOrCreateAttitude(faction);
    if (!attitude) return;

    // Read before the change, as it cannot be known afterwards. Going from Hostile to Allied
    // counts as making peace too; going from Neutral to Allied triggers neither handler.
    const bool wasHostile = attitude->IsHostile();
    SetAttitudeNeutrality(*attitude, neutrality);
    if (attitude->IsHostile())
        OnMadeHostileTo(*attitude);
    else if (wasHostile)
        OnMadePeaceWith(*attitude);
}

void Faction::OnMadeHostileTo(FactionAttitude& attitude) {
    LogWrapper::Trace("{0}: Now hostile to {1}. Current opinion: {2}", *this, attitude.TargetFaction,
                      attitude.GetOpinion());
    // The length of the war follows from the opinion held before it, so it is worked out before
    // the next line lowers that opinion. At 0.6 the grudge starts from (1 - 0.6) / 2 = 0.2; after
    // the lowering it would be larger and the war longer.
    UpdateHostilityCoolDownTime(attitude, attitude.GetOpinion());
    attitude.SetOpinion(std::min(attitude.GetOpinion(), SlightlyUnfriendlyOpinion));
    if (!attitude.RestrictHostilityTimeout)
        LogWrapper::Trace("{0}: I'll make peace with ({1}) in {2} seconds.", *this, attitude.TargetFaction,
                          attitude.HostilityEndTime - ScenarioNow());
}

void Faction::OnMadePeaceWith(const FactionAttitude& attitude) {
    LogWrapper::Trace("{0}: Making peace with {1}. Opinion: {2}", *this, attitude.TargetFaction, attitude.GetOpinion());
}

// Returns true only if a new war began. When the two are already at war, permanentWar is not
// applied and allies are not called.
bool Faction::SetAsHostileTo(Ref<Faction> faction, bool permanentWar, bool makeAlliesHostile) {
    if (faction == this) {
        Log::Error("Faction \"{0}\" cannot be an enemy of itself", *this);
        return false;
    }
    if (!faction || IsHostileTo(faction)) return false;

    SetNeutralityWith(faction, Neutrality::Hostile);
    // The attitude exists, because SetNeutralityWith has just made or changed it. The flag keeps
    // UpdateHostilities from ending the war by time.
    GetAttitude(faction)->RestrictHostilityTimeout = permanentWar;
    if (makeAlliesHostile)
        for (const Ref<Faction> ally : GetAllies())
            if (!ally->IsAlliedTo(faction)) ally->SetAsHostileTo(faction);
    UndockAllShipsOfFaction(*faction);
    return true;
}

void Faction::SetAsHostileToTwoWay(Faction& faction, bool permanentWar) {
    SetAsHostileTo(faction, permanentWar);
    faction.SetAsHostileTo(this, permanentWar);
}

void Faction::SetAsNeutralWith(Ref<Faction> faction) { SetNeutralityWith(faction, Neutrality::Neutral); }

void Faction::SetAsPeaceTwoWay(Faction& faction) {
    SetAsNeutralWith(faction);
    faction.SetAsNeutralWith(this);
}

// Ends only this side's hostility and leaves an alliance as it is. Forgetting the recent damage
// matters: an old total would otherwise stay near the threshold and soon bring back the war. The
// overload with two factions does this for both.
void Faction::MakePeace(Ref<Faction> otherFaction) {
    if (IsHostileTo(otherFaction)) SetAsNeutralWith(otherFaction);
    RemoveRecentDamageFrom(otherFaction);
}

void Faction::MakePeace(Faction& faction1, Faction& faction2) {
    faction1.MakePeace(faction2);
    faction2.MakePeace(faction1);
}

void Faction::SyncNeutrality(Faction& faction) {
    SetNeutralityWith(faction, faction.GetNeutralityWithInternal(this));
    // Must follow the stance, because becoming hostile lowers the opinion; this then puts the
    // other side's exact figure in its place.
    SetOpinionWith(faction, faction.GetOpinion(this));
}

void Faction::SyncNeutralityIfAttitudeExists(Faction& faction) {
    if (HasAttitudeToFaction(faction)) SyncNeutrality(faction);
}

void Faction::UpdateHostilityCoolDownTime(FactionAttitude& attitude, float currentOpinion) const {
    attitude.HostilityEndTime = ScenarioNow() + GetHostilityCoolDownTime(currentOpinion);
}

// Maps the opinion to a share between the shortest and longest war. An opinion of -1 gives 1 and
// the longest; with a positive power, 1 gives 0 and the shortest. At opinion 0, power 2 and limits
// of 100 and 500, the share is 0.25 and the result 200.
float Faction::GetHostilityCoolDownTime(float currentOpinion) const {
    const FactionSettings& settings = GetFactionSettings();
    // The base below is under 1 for any opinion above -1, so a higher power shortens the war. With
    // a positive setting, a less aggressive faction forgives sooner.
    const float power =
        settings.HostilityCoolDownTimePower + settings.HostilityCoolDownTimeAggressionPower * (1 - Aggression);
    const float grudge = std::pow((1 - currentOpinion) / 2, power);
    return Lerp(settings.MinHostilityCoolDownTime, settings.MaxHostilityCoolDownTime, grudge);
}

std::vector<Ref<Faction>> Faction::GetFactionsWithNeutrality(Neutrality neutrality) const {
    return TargetsOfAttitudes(*this,
                              [&](const FactionAttitude& attitude) { return attitude.GetNeutrality() == neutrality; });
}

// Generated ids are answered from the opinion table alone, so an attitude filed there must keep
// its entry up to date. No reference, no entry and no attitude all read as NeutralOpinion.
float Faction::GetOpinion(Ref<Faction> faction) const {
    if (!faction) return NeutralOpinion;
    if (const int place = StanceIndexOf(faction->UniqueId); place >= 0)
        return static_cast<size_t>(place) < opinionByGeneratedPlace.size() ? opinionByGeneratedPlace[place]
                                                                            : NeutralOpinion;
    const FactionAttitude* attitude = GetAttitude(faction);
    return attitude ? attitude->GetOpinion() : NeutralOpinion;
}

float Faction::GetOpinionNormalized(Ref<Faction> faction) const { return NormalizeOpinion(GetOpinion(faction)); }

// The stance outranks the number: enemies count as the worst opinion and allies as the best. An
// AI's standing enmity gives the worst even with no attitude, so null means neither enmity nor
// acquaintance.
std::optional<float> Faction::GetEffectiveOpinionOrNull(Ref<Faction> faction) const {
    if (IsHostileToOrAlwaysHostileTo(faction)) return WorstOpinion;
    const FactionAttitude* attitude = GetAttitude(faction);
    if (!attitude) return std::nullopt;
    return attitude->GetNeutrality() == Neutrality::Allied ? BestOpinion : attitude->GetOpinion();
}

float Faction::ClampOpinion(float value) {
    // NaN is handled first because comparisons with it are false, so a clamp built on them could
    // let it through.
    return std::isnan(value) ? NeutralOpinion : Clamp(value, WorstOpinion, BestOpinion);
}

void Faction::SetOpinionWith(Ref<Faction> faction, float opinion) {
    if (FactionAttitude* attitude = GetOrCreateAttitude(faction)) attitude->SetOpinionAndRecordTimeOfChange(opinion);
}

void Faction::SetOpinionWithTwoWay(Faction& faction, float opinion) {
    SetOpinionWith(faction, opinion);
    faction.SetOpinionWith(this, opinion);
}

void Faction::ChangeOpinion(Ref<Faction> faction, float change) {
    if (FactionAttitude* attitude = GetOrCreateAttitude(faction)) ChangeOpinion(*attitude, change);
}

void Faction::ChangeOpinion(FactionAttitude& attitude, float change) {
    attitude.SetOpinionAndRecordTimeOfChange(attitude.GetOpinion() + change);
}

void Faction::ApplyTradeValueToAttitudes(Ref<Faction> otherFaction, float tradeValue) {
    // The sign is dropped, so buying and selling count alike: with a setting of 0.05, a value of
    // -2,000,000 raises the opinion by 0.1.
    ChangeOpinion(otherFaction, std::abs(tradeValue / 1'000'000) * GetFactionSettings().TradeOpinionChangePerMillionCr);
}

void Faction::ChangeVirtue(float newVirtue) {
    // NaN is ignored and the old virtue kept.
    if (!std::isnan(newVirtue)) Virtue = Clamp01(newVirtue);
}

std::vector<Ref<Faction>> Faction::GetKnownFactionsWithOpinionLessThan(float opinion) {
    return TargetsOfAttitudes(*this, [&](const FactionAttitude& attitude) {
        // Asks what the other faction thinks of this one, not the reverse. If it has no opinion,
        // the limit itself is used, which fails the strict comparison and leaves it out; the
        // method below does the same.
        return attitude.TargetFaction->GetEffectiveOpinionOrNull(this).value_or(opinion) < opinion;
    });
}

std::vector<Ref<Faction>> Faction::GetKnownFactionsWithOpinionGreaterThan(float opinion) {
    return TargetsOfAttitudes(*this, [&](const FactionAttitude& attitude) {
        return attitude.TargetFaction->GetEffectiveOpinionOrNull(this).value_or(opinion) > opinion;
    });
}

bool Faction::RequestDock(Ref<Unit> dockTarget, Ref<Faction> requestorFaction) {
    // An AI decides alone, even for the faction's own ships. The rule below applies only without
    // one.
    if (factionAi) return factionAi->RequestDock(dockTarget, requestorFaction);
    return requestorFaction == this || RequestDockByAttitude(requestorFaction);
}

bool Faction::RequestDock(Ref<Unit> dockTarget, const Unit& requestor) {
    return RequestDock(dockTarget, requestor.GetFaction());
}

// Enemies and requestors without a faction are refused first. Civilians may then dock whatever the
// opinion of them; others need at least MinOpinionForOtherFactionToDock.
bool Faction::RequestDockByAttitude(Ref<Faction> requestorFaction) const {
    if (!requestorFaction || IsHostileToOrAlwaysHostileTo(requestorFaction)) return false;
    return requestorFaction->IsCivilianFromFactionType() ||
           GetOpinion(requestorFaction) >= MinOpinionForOtherFactionToDock;
}

void Faction::UndockAllShipsOfFaction(Faction& faction) {
    // Walks a copy, so the loop stays valid if undocking leads to a change in the units list.
    for (const Ref<Unit> unit : std::vector(units))
        if (unit && unit->IsDockable()) UnitExtensions::UndockAllShipsOfFaction(*unit, faction);
}
