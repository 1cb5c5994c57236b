/*
 * Moves stale opinions between factions slowly towards a goal, spreading the work over frames.
 * OnUpdate spends a budget of steps, and a step either moves on to the next faction or looks at
 * one relation of the current one. The current faction and the two indices carry the position from
 * frame to frame. An opinion that has gone unchanged for long enough goes to Drift, which takes
 * its goal from GetBaselineOpinion when the relation is neutral.
 */
#include "Engine/Factions/Relations/FactionOpinionNeutralizerComponent.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Sectors/Sector.h"

DESCRIBE(FactionOpinionNeutralizerSettings) {
    schema.Fields(FIELD(TimeBeforeOpinionNeutralization), FIELD(OpinionChangePerHour),
                  FIELD(ProcessedAttitudesPerSecond));
}

DESCRIBE(FactionOpinionNeutralizerComponent) { schema.Fields(FIELD(Settings)); }

namespace {

bool HasMarkedVirtue(const Faction& faction) {
    constexpr float Marked = 0.65f;
    return faction.Virtue > Marked || faction.Virtue < 1 - Marked;
}

// Like natures attract and opposite ones repel, though honest workers never warm to crooks.
float GetVirtueAffinity(const Faction& faction, const Faction& target) {
    // One marked faction of the two is enough to go on. Virtue is marked above 0.65 or below 0.35.
    if (!HasMarkedVirtue(faction) && !HasMarkedVirtue(target)) return 0;
    const float gap = std::abs(faction.Virtue - target.Virtue);
    // Starts from 0 at a gap of 0.5, so there is no jump; a gap of 0.8 gives -0.6.
    if (gap > 0.5f) return -2 * (gap - 0.5f);
    if (gap >= 0.3f) return 0;
    if (faction.IsCivilianFromFactionType() && target.Virtue < Faction::NeutralVirtue) return 0;
    // Grows from 0 at a gap of 0.3 to 0.5 for equal virtue; a gap of 0.1 gives about 0.33.
    return 0.5f * (0.3f - gap) / 0.3f;
}

// A greedy empire resents anyone who holds more than a quarter of the universe.
float GetEnvyOfTerritory(const Faction& faction, const Faction& target) {
    if (faction.factionType != FactionType::Empire || faction.Greed <= 0.35f || target.GetControlledSectorCount() < 2)
        return 0;
    const float share =
        static_cast<float>(target.GetControlledSectorCount()) / EngineKVO::Instance()->GetSectors().size();
    // Half of all sectors gives (0.25 / 0.75)^0.6, about 0.52; all of them give 1.
    return share > 0.25f ? std::pow((share - 0.25f) / 0.75f, 0.6f) : 0;
}

}  // namespace

FactionOpinionNeutralizerComponent::Baseline FactionOpinionNeutralizerComponent::GetBaselineOpinion(
    Faction& faction, Faction& targetFaction) {
    if (faction.IsHostileToOrAlwaysHostileTo(targetFaction)) return {Faction::WorstOpinion};

    Baseline baseline{GetVirtueAffinity(faction, targetFaction)};
    if (baseline.Opinion > Faction::WorstOpinion) {
        const bool homeIsOccupied =
            faction.GetHomeSector() && faction.GetHomeSector()->GetControllingFaction() == targetFaction;
        if (homeIsOccupied && faction.factionType == FactionType::Empire) baseline.Opinion -= 0.5f;
        if (homeIsOccupied && FactionExtensions::IsBanditOrOutlaw(faction)) {
            baseline.ChangeMultiplier = 3;
            // An occupier with Virtue 0.8 facing a Cooperation of 0.5 costs 0.8 + 0.3 = 1.1.
            baseline.Opinion -= targetFaction.Virtue + 0.6f * (1 - Clamp01(faction.Cooperation));
        }
        baseline.Opinion -= GetEnvyOfTerritory(faction, targetFaction);
    }

    // Dislike beyond the end of the scale makes the drift faster instead.
    baseline.ChangeMultiplier += 4 * std::max(0.f, Faction::WorstOpinion - baseline.Opinion);
    // Clamped last, because the multiplier needs the overshoot: each 0.25 beyond WorstOpinion has
    // added 1 to it.
    baseline.Opinion = Faction::ClampOpinion(baseline.Opinion);
    return baseline;
}

void FactionOpinionNeutralizerComponent::OnUpdate() {
    if (!EngineKVO::LoadedAndReady() || !Settings || EngineKVO::Instance()->GetFactions().size() < 2) return;

    const Ref<Faction> firstOfFrame = currentFaction;
    // Rounded up, so a short frame still gets a step: 0.02 s at 240 per second is 4.8, hence 5. A
    // time scale of 0 gives none.
    const int steps = CeilToInt(Time::Delta() * Settings->ProcessedAttitudesPerSecond * Time::GetScale());
    for (int step = 0; step < steps; ++step) {
        if (currentFaction && currentFaction->factionType != FactionType::Player) {
            NextAttitude();
        } else {
            NextFaction();
            // Back at the faction the frame began with: the round is complete, and the rest of the
            // budget is dropped.
            if (currentFaction == firstOfFrame) return;
        }
    }
}

void FactionOpinionNeutralizerComponent::NextFaction() {
    const auto& factions = EngineKVO::Instance()->GetFactions();
    // The list may have shrunk since the last call, hence >= and not ==. The increment comes
    // first, so the very first faction visited is the one at index 1.
    if (++currentFactionIndex >= factions.size()) currentFactionIndex = 0;
    currentFaction = factions[currentFactionIndex];
    nextAttitudeIndex = 0;
}

void FactionOpinionNeutralizerComponent::NextAttitude() {
    const auto& relations = currentFaction->GetRelations();
    // Clearing the faction makes the next step call NextFaction. The size is read again at each
    // step, as relations may have changed between frames.
    if (!currentFaction->DynamicFactionAttitudes || nextAttitudeIndex >= relations.size()) {
        currentFaction = {};
        return;
    }
    // The time of the last change lies apart from the attitude, beside those of its neighbours: most opinions changed
    // lately and are left as they are, without a read of their attitude.
    FactionAttitude& attitude = *relations[nextAttitudeIndex++];
    const float secondsUnchanged = Time::Now() - attitude.GetTimeOfLastOpinionChange();
    if (secondsUnchanged <= Settings->TimeBeforeOpinionNeutralization) return;
    if (attitude.TargetFaction) Drift(attitude, secondsUnchanged);
}

void FactionOpinionNeutralizerComponent::Drift(FactionAttitude& attitude, float secondsUnchanged) const {
    Baseline goal{Faction::NeutralOpinion};
    if (attitude.GetNeutrality() == Neutrality::Neutral)
        goal = GetBaselineOpinion(*currentFaction, *attitude.TargetFaction);
    // Overrides the goal above. A hostile faction that still has a positive opinion loses it at
    // twice the speed.
    if (attitude.IsHostile()) goal = {Faction::WorstOpinion, attitude.GetOpinion() > 0 ? 2.f : 1.f};

    // The step covers the whole time since the last change, and recording the change restarts that
    // time, so the speed does not depend on how often a relation is visited. At 0.01 per hour, 90
    // seconds give 0.00025.
    const float step = secondsUnchanged / 60 / 60 * Settings->OpinionChangePerHour * goal.ChangeMultiplier;
    attitude.SetOpinionAndRecordTimeOfChange(MoveTowards(attitude.GetOpinion(), goal.Opinion, step));
}
