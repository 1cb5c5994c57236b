/*
 * Makes peace between two factions in both directions. EnforcePeace ends the hostility, clears the
 * damage each side holds against the other, then shifts each side's opinion by its own amount.
 * Last, it decides whether the player hears of it, and the remaining functions build that report.
 */
#include "Engine/Factions/War/FactionPeaceController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/War/ComputerMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/FactionSettings.h"

namespace FactionPeaceController {

void EnforcePeace(FactionAIBase& factionAI, FactionAttitude& attitude) {
    Faction& faction = *factionAI.GetFaction();
    Faction& target = *attitude.TargetFaction;

    faction.SetAsPeaceTwoWay(target);
    // Recent damage counts towards starting a war, so a record left on either side could set off
    // the fighting again.
    faction.RemoveRecentDamageFrom(target);
    target.RemoveRecentDamageFrom(faction);
    faction.ChangeOpinion(attitude, GetOpinionChangeOnMakePeace(faction));
    target.ChangeOpinion(faction, GetOpinionChangeOnMakePeace(target));

    // These cheap conditions come first; factions without people make peace silently, as does a
    // peace whose target is the player.
    const bool bothHavePeople = !faction.GetPeople().empty() && !target.GetPeople().empty();
    if (bothHavePeople && !target.IsPlayerFaction() && ShouldShowPlayerNotificationForNpcPeace(faction, target))
        EngineKVO::Instance()->GetLocalPlayer()->AddMessage(GenerateForPeaceDeclaredBetweenNpcs(faction, target), true,
                                                            false);
}

// Aggression 0 gives the maximum setting and aggression 1 the minimum, so a more aggressive
// faction ends nearer the minimum.
float GetOpinionChangeOnMakePeace(const Faction& faction) {
    const FactionSettings& settings = Faction::GetFactionSettings();
    return Lerp(settings.MaxOpinionChangeOnMakePeace, settings.MinOpinionChangeOnMakePeace, faction.Aggression);
}

// Both sides must pass the same test, so one freelancer, bandit, outlaw or unknown faction is
// enough to suppress the message.
bool ShouldShowPlayerNotificationForNpcPeace(Faction& faction1, Faction& faction2) {
    const auto isNewsworthy = [](Faction& side) {
        return !side.IsFreelancer() && side.IsAIFactionType() && !FactionExtensions::IsBanditOrOutlaw(side) &&
               side.IsKnownToPlayer();
    };
    return isNewsworthy(faction1) && isNewsworthy(faction2);
}

std::shared_ptr<PlayerActiveMessage> GenerateForPeaceDeclaredBetweenNpcs(const Faction& faction1,
                                                                         const Faction& faction2) {
    return MakeComputerMessage(
        Format("Peace between {0} and {1}", faction1.GetLongNameElseShort(), faction2.GetLongNameElseShort()),
        GenerateMessageTextForPeaceDeclaredBetweenNpcs(faction1, faction2));
}

std::string GenerateMessageTextForPeaceDeclaredBetweenNpcs(const Faction& faction1, const Faction& faction2) {
    return Format("Peace treaty has been signed by {0} and {1}. All hostilities between the parties have ceased.\n\n",
                  faction1.GetLongNameElseShort(), faction2.GetLongNameElseShort());
}

}  // namespace FactionPeaceController
