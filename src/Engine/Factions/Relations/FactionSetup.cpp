/*
 * Applies a scenario's attitudes to one faction, either when ApplyAttitudes is called or in the
 * update after ApplyNow is set. Specific attitudes go first and global ones second.
 */
#include "Engine/Factions/Relations/FactionSetup.h"

#include <utility>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"

DESCRIBE(FactionSetup) {
    schema.Fields(FIELD(ApplyNow), FIELD(ForceTwoWay), FIELD(Attitudes), FIELD(GlobalAttitudes), FIELD(sourceFaction))
        .Actions(ACTION(ApplyAttitudes));
}

void FactionSetup::OnCreated() {
    if (!sourceFaction) sourceFaction = GetComponent<Faction>();
}

void FactionSetup::OnUpdate() {
    if (ApplyNow) ApplyAttitudes();
}

void FactionSetup::ApplyAttitudes() {
    // Cleared before the engine is looked up, so a failed attempt is not repeated in every frame;
    // the lists are kept for a later call.
    ApplyNow = false;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return Log::Warning("FactionSetup: could not apply faction attitudes because can't find the engine");

    for (const auto& attitude : std::exchange(Attitudes, {})) attitude.Apply(*engine, sourceFaction, ForceTwoWay);
    for (const auto& attitude : std::exchange(GlobalAttitudes, {})) attitude.Apply(*engine, sourceFaction, ForceTwoWay);
}
