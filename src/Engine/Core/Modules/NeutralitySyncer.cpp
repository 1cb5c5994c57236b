/*
 * Walks the faction's relations in a ring, at most 15 per call, with an index kept between calls:
 * 40 relations take three calls to cover once.
 */
#include "Engine/Core/Modules/NeutralitySyncer.h"

#include "Engine/Factions/Faction.h"

void NeutralitySyncer::SyncFor(Faction& faction) {
    constexpr std::size_t RelationsPerFrame = 15;
    const auto& relations = faction.GetRelations();
    for (std::size_t done = 0; done < std::min(relations.size(), RelationsPerFrame); ++done) {
        if (++currentFactionRelationIndex >= std::ssize(relations)) currentFactionRelationIndex = 0;
        if (const Ref<Faction> other = relations[currentFactionRelationIndex]->TargetFaction)
            faction.SyncNeutrality(*other);
    }
}
