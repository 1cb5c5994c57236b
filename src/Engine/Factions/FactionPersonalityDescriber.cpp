/*
 * Turns virtue, and for middling virtue also aggression, into one word through a chain of
 * thresholds in which the first match wins.
 */
#include "Engine/Factions/FactionPersonalityDescriber.h"

#include "Engine/Factions/Faction.h"

std::string FactionPersonalityDescriber::GetDescription(const Faction& faction) {
    if (faction.Virtue < 0.05f) return "Evil";
    if (faction.Virtue < 0.2f) return "Immoral";
    if (faction.Virtue < 0.4f) return "Crooked";
    if (faction.Virtue >= 1) return "Paragon";
    if (faction.Virtue >= 0.9f) return "Saintly";
    if (faction.Virtue > 0.75f) return "Virtuous";
    if (faction.Virtue > 0.6f) return "Honourable";
    // Aggression counts only for a virtue from 0.4 to 0.6. With virtue 0.7 and aggression 0.9 the
    // answer is already Honourable.
    if (faction.Aggression > 0.75f) return "Aggressive";
    if (faction.Aggression < 0.25f) return "Gentle";
    return "Normal";
}
