#pragma once

#include "Platform/Scene/Ref.h"

class Faction;
class UnitClass;

// Moves a faction's virtue by its deeds. Killing the lawless raises it; killing the lawful or civilians, and illegal
// business, lower it.
namespace VirtueHandler {

void HandleUnitKilled(Ref<Faction> killerFaction, Ref<Faction> killedFaction, Ref<UnitClass> unitClass,
                      float multiplier = 1);
void HandleUnitCaptured(Ref<Faction> capturingFaction, Ref<Faction> capturedUnitFaction, Ref<UnitClass> unitClass);
void HandleIllegalGoodsTraded(Faction& tradingFaction, float cargoValue);
void HandleIllegalStationConstruction(Faction& constructorFaction);

// Conquest and theft leave virtue as it is.
inline void HandleSectorCapturedFromFaction(Ref<Faction> /*capturingFaction*/, Ref<Faction> /*oldSectorOwner*/) {}
inline void HandleCargoStolen(Ref<Faction> /*thievingFaction*/, Ref<Faction> /*factionLostOut*/, int /*cargoValue*/) {}

float GetSignificanceOfKilledUnit(const UnitClass& unitClass, const Faction& killedFaction,
                                  bool killedFactionIsCivilian);

// Large factions, and those near either end, move slowly; no deed moves one by more than 0.1.
void ChangeVirtue(Faction& faction, float significance);

}  // namespace VirtueHandler
