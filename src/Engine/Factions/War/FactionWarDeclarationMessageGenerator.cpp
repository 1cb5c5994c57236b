/*
 * Turns a war declaration into a message for the local player, in one form for wars on the player
 * and another for wars between other factions. The sending functions build a message and add it to
 * the player; the building functions set the subject and call the text functions for the body. A
 * war on the player also carries words from the aggressor's leader when there are some. The
 * declaration must have its aggressor set, and its defender too for the form between other
 * factions, since both are dereferenced unchecked.
 */
#include "Engine/Factions/War/FactionWarDeclarationMessageGenerator.h"

#include <algorithm>

#include "Engine/Comms/AdvDialogController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/War/ComputerMessage.h"
#include "Engine/Factions/War/FactionWarDeclaration.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"

namespace FactionWarDeclarationMessageGenerator {
namespace {

// Richest first; empty when nobody joined.
std::string ListJoiners(const std::string& heading, std::vector<Ref<Faction>> joiners) {
    if (joiners.empty()) return {};
    // The list is a copy, so sorting leaves the declaration's order alone. Joiners of equal net
    // worth keep the order in which they joined.
    std::ranges::stable_sort(joiners, std::greater(), [](Ref<Faction> joiner) { return joiner->GetCachedNetWorth(); });

    std::string text = heading + '\n';
    for (const Ref<Faction> joiner : joiners)
        text += Format("\t{0}\n", FactionExtensions::GetDescriptiveFactionNameIncludingPilotName(*joiner));
    return text + '\n';
}

}  // namespace

// Differs from the sender below in the last argument to AddMessage as well as in the text.
void GenerateAndSendForWarDeclaredOnPlayer(const FactionWarDeclaration& war) {
    EngineKVO::Instance()->GetLocalPlayer()->AddMessage(GenerateForWarDeclaredOnPlayer(war), true, true);
}

void GenerateAndSendForWarDeclaredBetweenNpcs(const FactionWarDeclaration& war) {
    EngineKVO::Instance()->GetLocalPlayer()->AddMessage(GenerateForWarDeclaredBetweenNpcs(war), true, false);
}

std::shared_ptr<PlayerActiveMessage> GenerateForWarDeclaredOnPlayer(const FactionWarDeclaration& war) {
    std::string subject = "War declared against you by " + war.Aggressor->GetShortNameElseLong();
    // The subject names only the main aggressor; the body lists the friends who joined it.
    if (!war.AggressorFactionsJoined.empty()) subject += " and others";
    return MakeComputerMessage(subject, GenerateMessageTextForWarDeclaredOnPlayer(war));
}

std::shared_ptr<PlayerActiveMessage> GenerateForWarDeclaredBetweenNpcs(const FactionWarDeclaration& war) {
    return MakeComputerMessage(
        Format("{0} declares war on {1}", war.Aggressor->GetLongNameElseShort(), war.Defender->GetLongNameElseShort()),
        GenerateMessageTextForWarDeclaredBetweenNpcs(war));
}

std::string GenerateMessageTextForWarDeclaredOnPlayer(const FactionWarDeclaration& war) {
    Faction& aggressor = *war.Aggressor;
    // A freelancer is introduced by name with a description in brackets, other aggressors as a
    // quoted faction name.
    std::string text = aggressor.IsFreelancer() ? Format("{0} ({1})", aggressor.Name,
                                                         FactionExtensions::GetDescriptiveFactionName(aggressor))
                                                : Format("Faction \"{0}\"", aggressor.Name);
    text += " has declared war on you.\n\n";
    text += ListJoiners("The following factions have also decided to join the war:", war.AggressorFactionsJoined);
    // The personal part comes last and may be empty, in which case the text ends after the
    // declaration or the list of joiners.
    return text + GeneratePersonalMessageForPlayerFromAggressor(war);
}

// Lists only those who joined the aggressor; the defender's friends do not appear.
std::string GenerateMessageTextForWarDeclaredBetweenNpcs(const FactionWarDeclaration& war) {
    const std::string aggressor = war.Aggressor->GetLongNameElseShort();
    return Format("War has been declared by {0} on {1}\n\n", aggressor, war.Defender->GetLongNameElseShort()) +
           ListJoiners(Format("The following factions have also decided to join {0} in the war:", aggressor),
                       war.AggressorFactionsJoined);
}

std::string GeneratePersonalMessageForPlayerFromAggressor(const FactionWarDeclaration& war) {
    const EngineKVO& engine = *EngineKVO::Instance();
    Faction& aggressor = *war.Aggressor;
    const Ref<Person> leader = aggressor.GetLeaderPerson();
    // Without a leader to speak or a dialog controller to supply the words, the message simply
    // goes without a personal part.
    if (!leader || !engine.advDialogController) return {};

    // The aggressor's opinion of the local player's faction is passed along with the leader when
    // asking for the words.
    const std::string words = engine.advDialogController->GetMessaage(AdvDialogType::WarDeclaration, aggressor, leader,
                                                                      aggressor.GetOpinion(engine.GetLocalFaction()));
    if (words.empty()) return {};
    // A freelancer gets no role, so the leader's name is followed directly by the colon.
    const std::string role =
        aggressor.IsFreelancer() ? "" : Format(" (leader of {0})", aggressor.GetShortNameElseLong());
    return Format("Message received from {0}:{1}\n\n\"{2}\"\n", leader->GetShortNameWithShortRank(), role, words);
}

}  // namespace FactionWarDeclarationMessageGenerator
