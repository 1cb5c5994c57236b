#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Person;
class Sector;
class Unit;
class Wormhole;
enum class FactionStrategy;

// A unit's name for a label.
struct UnitLabel {
    std::string Text;
    bool ShowingShipName = false;
};

// Decides what units, wormholes and pilots are called in labels, lists and messages, as `ourFaction` knows them.
namespace UnitNamer {

UnitLabel GetName(Ref<Faction> ourFaction, const Unit& unit, bool usePilotNamesAsDesignations, bool preferShortName);
UnitLabel GetNameWithFactionAndFleet(Ref<Faction> ourFaction, const Unit& unit, bool usePilotNamesAsDesignations,
                                     bool preferShortUnitName, bool preferShortFactionName);
std::string GetNameOfFactionlessUnit(const Unit& unit);

// The unit's own name in quotes, or the job that an NPC ship does. Empty when there is neither.
std::string GetDesignation(const Unit& unit, bool shortName);
std::string GetDesignationFromFleetStrategy(const Faction& faction, FactionStrategy strategy, bool shortName);

std::string GetWormholeName(Ref<Faction> ourFaction, const Wormhole& wormhole, bool preferShortName);
std::string GetWormholeNameFromTargetSector(const Wormhole& wormhole, bool preferShortName);
std::string GetUnexploredWormholeName(const Wormhole& wormhole);

std::string GetPilotNameShipAndFleet(Ref<Person> person);
std::string GetFriendlyNameAndFactionShortNameAndSector(const Unit& unit);
std::string GetFriendlyNameInBracketsAndFactionShortNameAndLastKnownSector(Faction& ourFaction, Ref<Sector> ourSector,
                                                                           const Unit& unit, bool colourByHostility,
                                                                           bool shortName);
std::string GetSectorNameAndDistanceForFaction(Faction& ourFaction, Ref<Sector> ourSector, Ref<Sector> targetSector,
                                               bool includeInText);
std::string AppendJumpDistanceIfMoreThanZero(Ref<Sector> ourSector, Sector& targetSector, Faction& ourFaction);

std::string GetNameAndFactionShortNameInParenthesis(const Unit& unit);
std::string GetNameAndFactionLongNameInParenthesis(const Unit& unit);
std::string GetNameAndFactionShortNameInParenthesisForPlayer(const Unit& unit, bool shortName);
std::string GetNameAndFactionLongNameInParenthesisForPlayer(const Unit& unit);

}  // namespace UnitNamer
