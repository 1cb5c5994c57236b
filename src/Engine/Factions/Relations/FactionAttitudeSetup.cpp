/*
 * Turns attitudes written in a scenario into live relations between factions. The two Apply
 * variants choose the targets and hand each pair to ApplyToFaction, which looks both factions up
 * in the engine, turns away a pair it cannot use and then writes one or both directions through
 * ApplyOneWay. The setup itself is not changed by being applied.
 */
#include "Engine/Factions/Relations/FactionAttitudeSetup.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

DESCRIBE_RECORD(FactionAttitudeSetupGlobal) {
    schema.Fields(FIELD(HostilityDuration), FIELD(neutrality), FIELD(Opinion), FIELD(PermanentPeace),
                  FIELD(PermanentWar));
}

DESCRIBE_RECORD(FactionAttitudeSetupSpecific) {
    schema.Fields(FIELD(TargetFaction), FIELD(HostilityDuration), FIELD(neutrality), FIELD(Opinion),
                  FIELD(PermanentPeace), FIELD(PermanentWar));
}

void FactionAttitudeSetup::ApplyToFaction(EngineKVO& engine, Faction& sourceFaction, Faction& targetFaction,
                                          bool forceTwoWay) const {
    // A scenario may name a faction by its template; the one in play has the same id.
    const Ref<Faction> source = engine.GetFactionByid(sourceFaction.UniqueId);
    const Ref<Faction> target = engine.GetFactionByid(targetFaction.UniqueId);
    if (!target)
        return Log::Info(
            "FactionAttitudeSetup cannot apply an attitude for target faction {0}. It does not exist in the scenario",
            targetFaction);
    if (!source) return;
    // Compared after the lookup, so two different objects that share an id also count as the same
    // faction.
    if (source == target)
        return Log::Warning(
            "Cannot apply attitude setup for target faction \"{0}\". Source and target factions are the same", target);

    // This check and the next one log but do not return: a contradictory setup is still applied as
    // written.
    if (neutrality == Neutrality::Hostile && PermanentPeace)
        Log::Warning("Invalid FactionAttitude. Marked as Hostile & PermaPeace. SourceFaction: {0} TargetFaction: {1}",
                     source, target);
    if (neutrality == Neutrality::Allied && PermanentWar)
        Log::Warning("Invalid FactionAttitude. Marked as Allied & PermaWar. SourceFaction: {0} TargetFaction: {1}",
                     source, target);

    ApplyOneWay(engine, *source, *target);
    // With forceTwoWay off, a Neutral setup leaves the target's own attitude towards the source as
    // it was.
    if (neutrality != Neutrality::Neutral || forceTwoWay) ApplyOneWay(engine, *target, *source);
}

void FactionAttitudeSetup::ApplyOneWay(EngineKVO& engine, Faction& sourceFaction, Faction& targetFaction) const {
    FactionAttitude& attitude = *sourceFaction.CreateOrSetAttitude(targetFaction, Opinion, neutrality);
    attitude.PermanentPeace = PermanentPeace;
    attitude.RestrictHostilityTimeout = PermanentWar;
    // The end is an absolute scenario time: a HostilityDuration of 600 applied at 1000 gives 1600.
    // IsHostile is asked of the attitude once it has been set, not of the setup's own neutrality.
    if (attitude.IsHostile()) attitude.HostilityEndTime = engine.ScenarioElapsedTime + HostilityDuration;
}

void FactionAttitudeSetupGlobal::Apply(EngineKVO& engine, Ref<Faction> sourceFaction, bool forceTwoWay) const {
    if (!sourceFaction)
        return Log::Warning("Cannot applying global faction attitude. Source faction is null. Source FactionClass: ");
    for (const Ref<Faction> target : engine.GetFactions())
        if (target->UniqueId != sourceFaction->UniqueId) ApplyToFaction(engine, *sourceFaction, *target, forceTwoWay);
}

void FactionAttitudeSetupSpecific::Apply(EngineKVO& engine, Ref<Faction> sourceFaction, bool forceTwoWay) const {
    // A missing source or target is passed over without a log entry.
    if (sourceFaction && TargetFaction) ApplyToFaction(engine, *sourceFaction, *TargetFaction, forceTwoWay);
}
