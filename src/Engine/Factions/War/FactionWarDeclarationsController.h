#pragma once

#include "Engine/Factions/War/FactionWarDeclaration.h"

// Declares wars. Creating a declaration gathers each side's friends; applying it makes the sides hostile.
namespace FactionWarDeclarationsController {
FactionWarDeclaration CreateWarDeclaration(Faction& aggressorFaction, Faction& defenderFaction,
                                           FactionWarMotivation warMotivation);
void ApplyWarDeclaration(const FactionWarDeclaration& declaration);
void ApplyWarDeclarationNeutrality(const FactionWarDeclaration& declaration);
void ApplyWarDeclarationRelations(const FactionWarDeclaration& declaration);
void ChangeOpinionForPartyAtWar(Faction& faction, Faction& otherFaction);
void SetAtWarTwoWay(Faction& faction1, Faction& faction2);
}  // namespace FactionWarDeclarationsController
