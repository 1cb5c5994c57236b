/*
 * Creates war declarations and carries them out. CreateWarDeclaration fills in the two main sides,
 * then lets the AI of each ask its friends; it changes no hostility itself. ApplyWarDeclaration
 * later reads the finished declaration, first making the opposing camps hostile and then adjusting
 * opinions. The joined lists must therefore be complete before it is applied.
 */
#include "Engine/Factions/War/FactionWarDeclarationsController.h"

#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/War/FactionWarDeclarationSettings.h"
#include "Engine/Settings/FactionSettings.h"

namespace FactionWarDeclarationsController {
namespace {

const FactionWarDeclarationSettings& Settings() { return *Faction::GetFactionSettings().factionWarDeclarationSettings; }

// Changes the opinion held by the one faction about the others, not theirs about it.
void ChangeOpinionOfEach(Faction& faction, const std::vector<Ref<Faction>>& others, float change) {
    for (const Ref<Faction> other : others) faction.ChangeOpinion(other, change);
}

}  // namespace

FactionWarDeclaration CreateWarDeclaration(Faction& aggressorFaction, Faction& defenderFaction,
                                           FactionWarMotivation warMotivation) {
    FactionWarDeclaration declaration;
    declaration.TimeOfDeclaration = ScenarioNow();
    declaration.Aggressor = aggressorFaction;
    declaration.Defender = defenderFaction;
    declaration.WarMotivation = warMotivation;

    // The main sides must be set before this, as the AI receives the declaration itself. The
    // aggressor goes first, and a side without an AI asks nobody.
    for (const Ref<Faction> side : {declaration.Aggressor, declaration.Defender})
        if (const Ref<FactionAIBase> ai = side->GetFactionAI()) ai->OnRequestFriendsToJoinWar(declaration);
    return declaration;
}

void ApplyWarDeclaration(const FactionWarDeclaration& declaration) {
    ApplyWarDeclarationNeutrality(declaration);
    ApplyWarDeclarationRelations(declaration);
}

// Pairs every member of one camp with every member of the other. With one aggressor friend and two
// defender friends, that is 2 * 3 = 6 hostile pairs.
void ApplyWarDeclarationNeutrality(const FactionWarDeclaration& declaration) {
    SetAtWarTwoWay(*declaration.Aggressor, *declaration.Defender);
    for (const Ref<Faction> defenderFriend : declaration.DefenderFactionsJoined) {
        SetAtWarTwoWay(*declaration.Aggressor, *defenderFriend);
        for (const Ref<Faction> aggressorFriend : declaration.AggressorFactionsJoined)
            SetAtWarTwoWay(*defenderFriend, *aggressorFriend);
    }
    // Kept out of the loop above so that it also runs when no friend joined the defender.
    for (const Ref<Faction> aggressorFriend : declaration.AggressorFactionsJoined)
        SetAtWarTwoWay(*aggressorFriend, *declaration.Defender);
}

void ApplyWarDeclarationRelations(const FactionWarDeclaration& declaration) {
    Faction& aggressor = *declaration.Aggressor;
    Faction& defender = *declaration.Defender;
    // The two main sides each think worse of the other, by an amount that depends on their own
    // aggression.
    ChangeOpinionForPartyAtWar(defender, aggressor);
    ChangeOpinionForPartyAtWar(aggressor, defender);

    const float gratitude = Settings().OpinionChangeForJoiningFriendInWar;
    ChangeOpinionOfEach(defender, declaration.DefenderFactionsJoined, gratitude);
    ChangeOpinionOfEach(aggressor, declaration.AggressorFactionsJoined, gratitude);

    // Applies to friends who were asked but did not join; those never asked are left alone.
    const float resentment = Settings().OpinionChangeForDenyingRequestToJoinFriendInWar;
    ChangeOpinionOfEach(defender, declaration.GetDefendersDeclinedToJoin(), resentment);
    ChangeOpinionOfEach(aggressor, declaration.GetAggressorsDeclinedToJoin(), resentment);
}

// With a base of -0.3, a faction of aggression 0.5 changes its opinion by -0.3 - 0.1 = -0.4.
void ChangeOpinionForPartyAtWar(Faction& faction, Faction& otherFaction) {
    faction.ChangeOpinion(otherFaction, Settings().BaseOpinionChangeForWar - 0.2f * faction.Aggression);
}

void SetAtWarTwoWay(Faction& faction1, Faction& faction2) { faction1.SetAsHostileToTwoWay(faction2); }

}  // namespace FactionWarDeclarationsController
