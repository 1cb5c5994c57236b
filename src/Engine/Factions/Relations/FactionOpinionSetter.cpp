/*
 * Computes a starting opinion of one faction about another in three parts: a partly random base
 * from personality and type, a term for the distance between their virtues, and a multiplier that
 * damps the sum according to both types. The result has a direction, since the personality used is
 * that of the first faction, and repeated calls differ because of the random part.
 */
#include "Engine/Factions/Relations/FactionOpinionSetter.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Math/Maths.h"
#include "Math/Random.h"

namespace FactionOpinionSetter {

float GetOpinionBasedOnDifferences(const Faction& faction, const Faction& other) {
    const float intolerance = 1 + 0.05f * faction.Aggression;
    const float virtueGap = Clamp01(intolerance * std::abs(other.Virtue - faction.Virtue));
    // Equal virtue adds 0.6 and a full gap takes 0.6 away; a scaled gap of 0.5 changes nothing.
    const float opinion = GetBaseOpinionTo(faction, other) + 0.6f - 1.2f * virtueGap;
    return opinion * GetOpinionMultiplier(faction, other, opinion);
}

float GetBaseOpinionTo(const Faction& faction, const Faction& other) {
    // With Aggression 0.5 and Cooperation 1 the fixed part is -0.1 + 0.2 = 0.1, give or take 0.1
    // by chance.
    float opinion = Random::Range(-0.1f, 0.1f) - 0.2f * faction.Aggression + 0.2f * (2 * faction.Cooperation - 1);
    if (other.factionType == FactionType::Outlaw) {
        opinion -= 0.25f * Random::Value();
        if (faction.IsCivilianFromFactionType()) opinion -= Maths::RandomFloatWithPower(0.25f, 1, 0.5f);
    } else if (other.factionType == FactionType::BountyHunter) {
        opinion += 0.2f - 0.2f * Random::Value();
    }
    return opinion;
}

float GetOpinionMultiplier(const Faction& faction, const Faction& other, float opinion) {
    const bool otherIsBusinesslike = other.factionType == FactionType::BountyHunter ||
                                     other.factionType == FactionType::Mercenary ||
                                     other.factionType == FactionType::Bar;
    // Tested before the empire cases, so an empire's view of a mercenary is also cut to a tenth.
    if (faction.factionType == FactionType::BountyHunter || otherIsBusinesslike) return 0.1f;
    if (faction.factionType != FactionType::Empire) return 0.5f;
    if (other.factionType == FactionType::Empire) return 1;

    // An empire is slow to think ill of its own citizens.
    const bool isSubject = other.GetHomeSector() && other.GetHomeSector()->GetControllingFaction() == faction;
    return isSubject && other.IsCivilianFromFactionType() && opinion < 0 ? 0.15f : 0.5f;
}

}  // namespace FactionOpinionSetter
