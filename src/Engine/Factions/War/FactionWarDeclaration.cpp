/*
 * Works out which friends refused to join a war, and checks a declaration for contradictions.
 * Refusals are not stored: they are derived on each call from the requested and joined lists.
 */
#include "Engine/Factions/War/FactionWarDeclaration.h"

#include "Platform/Text/Log.h"
#include "Utils/CollectionExtensions.h"

namespace {

// The asked list is taken by value, so erasing from it leaves the declaration intact. If A, B and
// C were asked and B joined, A and C remain, in the order asked.
std::vector<Ref<Faction>> FriendsWhoDeclined(std::vector<Ref<Faction>> asked, const std::vector<Ref<Faction>>& joined) {
    std::erase_if(asked, [&](Ref<Faction> faction) { return CollectionExtensions::Contains(joined, faction); });
    return asked;
}

}  // namespace

std::vector<Ref<Faction>> FactionWarDeclaration::GetAggressorsDeclinedToJoin() const {
    return FriendsWhoDeclined(AggressorFactionsRequestedToJoin, AggressorFactionsJoined);
}

std::vector<Ref<Faction>> FactionWarDeclaration::GetDefendersDeclinedToJoin() const {
    return FriendsWhoDeclined(DefenderFactionsRequestedToJoin, DefenderFactionsJoined);
}

// Only logs: it neither throws nor repairs, and one call can report several errors.
void FactionWarDeclaration::Validate() const {
    if (!Aggressor) Log::Error("Aggressor faction is null");
    if (!Defender) Log::Error("Defender faction is null");

    for (const Ref<Faction> joiner : DefenderFactionsJoined) {
        if (joiner == Aggressor) Log::Error("Defender friend faction {0} is the same as aggressor", joiner);
        if (joiner == Defender) Log::Error("Defender friend faction {0} is the same as defender", joiner);
    }
    for (const Ref<Faction> joiner : AggressorFactionsJoined) {
        if (joiner == Aggressor) Log::Error("Aggressor friend faction {0} is the same as aggressor", joiner);
        if (joiner == Defender) Log::Error("Aggressor friend faction {0} is the same as defender", joiner);
        // Checked in this loop alone, since a faction on both lists is found from either side.
        if (CollectionExtensions::Contains(DefenderFactionsJoined, joiner))
            Log::Error("Faction {0} has joined both sides of the war", joiner);
    }
}
