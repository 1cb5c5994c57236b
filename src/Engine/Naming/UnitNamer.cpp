/*
 * Builds display names by trying sources in a fixed order and taking the first that yields text.
 * For most units that order is the unit's own name, the job of its fleet or faction, the pilot or
 * ship name, and last the class name. Other functions wrap such a name with notes in parentheses
 * about the owner, the fleet, or the sector and its distance. Where a faction is passed in, its
 * Intel decides what may be told about wormholes, last known positions and routes. Nothing is
 * stored here; an empty string or optional tells the caller to go on to the next source.
 */
#include "Engine/Naming/UnitNamer.h"

#include "Common/Factions/FactionStrategy.h"
#include "Common/Factions/FactionType.h"
#include "Common/Units/ShipType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/UniversePath.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"

namespace {

std::string InQuotes(const std::string& name) { return '"' + name + '"'; }

std::string WithNote(const std::string& name, const std::string& note) { return Format("{0} ({1})", name, note); }

bool IsBarStation(const Unit& unit) { return unit.GetUnitClass()->stationPurpose == StationPurpose::Bar; }

// A unit that bears its faction's name needs no second mention of it.
bool NeedsFactionNote(const Unit& unit) { return unit.GetFaction() && unit.GetFaction()->Name != unit.UnitName; }

// NeedsFactionNote also covers a missing faction, so GetFaction can be used freely after it.
std::string WithFactionNote(const std::string& name, const Unit& unit, bool shortFactionName) {
    if (!NeedsFactionNote(unit)) return name;
    return WithNote(
        name, shortFactionName ? unit.GetFaction()->GetShortNameElseLong() : unit.GetFaction()->GetLongNameElseShort());
}

// The player's own units go without the faction note.
std::string NameForPlayer(const Unit& unit, bool shortName, bool shortFactionName) {
    const std::string name = UnitExtensions::GetFriendlyNameForLocalFaction(unit, shortName);
    return unit.IsOwnedByPlayer() ? name : WithFactionNote(name, unit, shortFactionName);
}

// Expects a ship with components, which GetName has checked. Empty when an NPC ship shows no pilot
// and isn't a normal ship; GetName then falls back to the class.
std::optional<UnitLabel> LabelOfOwnedShip(const Unit& ship, bool usePilotName, bool preferShortName) {
    if (ship.IsOwnedByPlayer()) {
        const Ref<Fleet> fleet = UnitExtensions::GetFleet(ship);
        // A ship in a fleet of two or more is labelled with the fleet's name; a lone one keeps its
        // own name and sets ShowingShipName.
        if (fleet && fleet->GetShips().size() > 1) return UnitLabel{fleet->GetFriendlyName(true)};
        return UnitLabel{UnitExtensions::GetFriendlyName(ship, true), true};
    }
    if (const Ref<Person> pilot = UnitExtensions::GetPilot(ship); pilot && usePilotName)
        return UnitLabel{pilot->GetNameAndRank(preferShortName, preferShortName)};
    if (UnitExtensions::IsNormalShip(ship)) return UnitLabel{InQuotes(ship.GetComponents()->GetShipName()), true};
    return std::nullopt;
}

std::string NameByClass(const Unit& unit, bool preferShortName) {
    const UnitClass& unitClass = *unit.GetUnitClass();
    // Containers ignore preferShortName and the unit's own ClassName.
    if (unitClass.shipType == ShipType::Container) return unitClass.GetClassAndSeriesName(true);
    // A blank short class name counts as none, so the label doesn't end up empty.
    return preferShortName && !Strings::IsBlank(unitClass.ShortClassName) ? unitClass.ShortClassName : unit.ClassName;
}

}  // namespace

namespace UnitNamer {

// The order of the checks is the order of precedence, and the class name at the end catches
// whatever is left.
UnitLabel GetName(Ref<Faction> ourFaction, const Unit& unit, bool usePilotNamesAsDesignations, bool preferShortName) {
    const UnitType type = unit.GetUnitType();
    if (type == UnitType::Cargo || type == UnitType::Asteroid)
        return {UnitExtensions::GetFriendlyName(unit, preferShortName)};
    if (type == UnitType::Wormhole) return {GetWormholeName(ourFaction, *unit.GetWormholeComponent(), preferShortName)};
    // A unit with its own UnitName always stops here, as the quotes alone make the designation
    // non-empty. So a ship named that way never reaches LabelOfOwnedShip, and ShowingShipName
    // stays false for it.
    if (std::string designation = GetDesignation(unit, preferShortName); !designation.empty()) return {designation};

    if (unit.GetComponents()) {
        // Must come before the station and ship cases, so that an ownerless one is called
        // abandoned.
        if (!unit.GetFaction()) return {GetNameOfFactionlessUnit(unit)};
        if (type == UnitType::Station) return {UnitExtensions::GetFriendlyName(unit, preferShortName)};
        if (type == UnitType::Ship) {
            if (const auto label = LabelOfOwnedShip(unit, usePilotNamesAsDesignations, preferShortName)) return *label;
        }
    }
    return {NameByClass(unit, preferShortName)};
}

UnitLabel GetNameWithFactionAndFleet(Ref<Faction> ourFaction, const Unit& unit, bool usePilotNamesAsDesignations,
                                     bool preferShortUnitName, bool preferShortFactionName) {
    const Ref<Faction> owner = unit.GetFaction();
    // The player's own units and bars carry no owner note.
    const bool showOwner = owner && !owner->IsPlayerFaction() && !IsBarStation(unit);
    // The short unit name is used only alongside the owner's note; without the note the unit gets
    // its long name, whatever preferShortUnitName says.
    UnitLabel label = GetName(ourFaction, unit, usePilotNamesAsDesignations, showOwner && preferShortUnitName);
    if (showOwner)
        label.Text =
            WithNote(label.Text, preferShortFactionName ? owner->GetShortFriendlyName() : owner->GetFriendlyName());
    return label;
}

std::string GetNameOfFactionlessUnit(const Unit& unit) {
    return UnitExtensions::IsStationOrShip(unit) ? "Abandoned " + unit.GetClassAndSeriesName(true) : "Abandoned Object";
}

// The unit's own name wins over any job. A job is given only to a normal ship with a pilot, whose
// faction has an AI.
std::string GetDesignation(const Unit& unit, bool shortName) {
    if (!unit.UnitName.empty()) {
        const std::string name =
            InQuotes(shortName && !unit.UnitShortName.empty() ? unit.UnitShortName : unit.UnitName);
        return IsBarStation(unit) ? "Bar " + name : name;
    }

    const Ref<Faction> faction = unit.GetFaction();
    if (!UnitExtensions::IsNormalShip(unit) || !UnitExtensions::GetPilot(unit) || !faction || !faction->GetFactionAI())
        return {};
    // The fleet's strategy comes first. When it has no word, as with a strategy the switch doesn't
    // list or a faction type with an empty war party designation, the faction type's general
    // designation is used.
    if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit)) {
        if (std::string job = GetDesignationFromFleetStrategy(*faction, fleet->FleetStrategy, shortName); !job.empty())
            return job;
    }
    const Ref<FactionTypeInfo> type = faction->GetFactionTypeInfo();
    if (!type) return {};
    return shortName && !type->ShortCustomUnitDesignation.empty() ? type->ShortCustomUnitDesignation
                                                                  : type->CustomUnitDesignation;
}

// Empty means that the strategy has no word of its own, and GetDesignation then tries the faction
// type. Only bounty hunters and equipment dealers have a shorter form.
std::string GetDesignationFromFleetStrategy(const Faction& faction, FactionStrategy strategy, bool shortName) {
    switch (strategy) {
        case FactionStrategy::War:
            return faction.GetFactionTypeInfo() ? faction.GetFactionTypeInfo()->WarPartyUnitDesignation : "";
        case FactionStrategy::Scout: return faction.factionType == FactionType::Explorer ? "Explorer" : "Scout";
        case FactionStrategy::Trade: return "Trader";
        case FactionStrategy::Scavenge: return "Scavenger";
        case FactionStrategy::Mine: return "Miner";
        case FactionStrategy::BountyHunt: return shortName ? "Hunter" : "Bounty Hunter";
        case FactionStrategy::DealEquipment: return shortName ? "Eq. Dealer" : "Equipment Dealer";
        case FactionStrategy::PassengerTransport: return "Transport";
        case FactionStrategy::Explore: return "Explorer";
        case FactionStrategy::Escort: return "Escort";
        default: return {};
    }
}

// The wormhole's own name is shown even to a faction that hasn't entered it.
std::string GetWormholeName(Ref<Faction> ourFaction, const Wormhole& wormhole, bool preferShortName) {
    if (const std::string& ownName = wormhole.GetUnit()->UnitName; !Strings::IsBlank(ownName)) return ownName;
    // Without a faction or its Intel the wormhole counts as unexplored, so the name doesn't give
    // away the target sector.
    const bool explored = ourFaction && ourFaction->Intel && ourFaction->Intel->HasWormholeBeenEntered(wormhole);
    return explored ? GetWormholeNameFromTargetSector(wormhole, preferShortName) : GetUnexploredWormholeName(wormhole);
}

std::string GetWormholeNameFromTargetSector(const Wormhole& wormhole, bool preferShortName) {
    const Ref<Sector> target = wormhole.GetActualTargetSector();
    if (!target || target->Name.empty()) return "Unknown Wormhole";
    return preferShortName ? target->Name : "Wormhole to " + target->Name;
}

std::string GetUnexploredWormholeName(const Wormhole& wormhole) {
    return "Wormhole " + wormhole.GetUnit()->GetDesignation();
}

// Leaves out what isn't there: no person gives an empty text, no current unit just the name and
// rank, and a blank fleet name no parentheses.
std::string GetPilotNameShipAndFleet(Ref<Person> person) {
    if (!person) return {};
    std::string text = person->GetShortNameWithShortRank();
    const bool isNameless = Strings::IsBlank(text);
    if (isNameless) text.clear();
    const Ref<Unit> unit = person->GetCurrentUnit();
    if (!unit) return text;

    text += (isNameless ? ", " : " in ") + unit->GetClassAndSeriesName();
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit);
    const std::string fleetName = fleet ? fleet->GetFriendlyName(true) : "";
    return Strings::IsBlank(fleetName) ? text : WithNote(text, fleetName);
}

// Tells the unit's actual sector, not the last known one, and adds the faction even when the unit
// bears its name.
std::string GetFriendlyNameAndFactionShortNameAndSector(const Unit& unit) {
    std::string text = UnitExtensions::GetFriendlyName(unit);
    if (unit.GetFaction()) text = WithNote(text, unit.GetFaction()->GetShortNameElseLong());
    return unit.GetSector() ? text + " in " + unit.GetSector()->Name : text;
}

// Joins up to four parts: the name in square brackets, the owner in parentheses, the sector and
// the jumps to it. For a unit in another sector three jumps away, the end reads " in ", the
// sector's name, then the sprite and 3 in parentheses.
std::string GetFriendlyNameInBracketsAndFactionShortNameAndLastKnownSector(Faction& ourFaction, Ref<Sector> ourSector,
                                                                           const Unit& unit, bool colourByHostility,
                                                                           bool shortName) {
    std::string text =
        '[' + UnitExtensions::GetFriendlyNameForFaction(unit, ourFaction, shortName, colourByHostility) + ']';
    // Units of our own faction get no owner note either.
    if (NeedsFactionNote(unit) && unit.GetFaction() != ourFaction) {
        const std::string owner = unit.GetFaction()->GetShortNameElseLong();
        text =
            WithNote(text, colourByHostility ? RigRichTextHelper::ColorFromOpinion(owner, ourFaction, unit.GetFaction())
                                             : owner);
    }

    Ref<Sector> sector = unit.GetSector();
    // A static unit is placed by its real sector. One that can move is placed where our faction
    // last knew it to be, so the text doesn't reveal its present position; with no known position
    // the sector stays empty and is left out below. This needs ourFaction.Intel to be set.
    if (!unit.IsStatic()) {
        const auto lastSeen = ourFaction.Intel->GetLastKnownPosition(unit, MaxFloat);
        sector = lastSeen ? lastSeen->sector : Ref<Sector>();
    }
    return text + GetSectorNameAndDistanceForFaction(ourFaction, ourSector, sector, true);
}

std::string GetSectorNameAndDistanceForFaction(Faction& ourFaction, Ref<Sector> ourSector, Ref<Sector> targetSector,
                                               bool includeInText) {
    // An unknown sector drops the whole phrase, " in " included.
    if (!targetSector) return {};
    return (includeInText ? " in " : "") + targetSector->Name +
           AppendJumpDistanceIfMoreThanZero(ourSector, *targetSector, ourFaction);
}

// Empty when there is no sector to measure from or both are the same. Otherwise our faction's
// Intel must be set, as the route is the one it knows.
std::string AppendJumpDistanceIfMoreThanZero(Ref<Sector> ourSector, Sector& targetSector, Faction& ourFaction) {
    if (!ourSector || ourSector == targetSector) return {};
    const auto route = ourFaction.Intel->GetUniversePath(ourSector, targetSector);
    // No route, or a negative jump count, shows a dash, which keeps an unreachable sector apart
    // from one at no distance.
    if (!route || route->Jumps < 0) return " (<sprite index= 0> -)";
    return route->Jumps == 0 ? "" : Format(" (<sprite index= 0> {0})", route->Jumps);
}

// Unlike the ForPlayer variants below, this pair adds the note to the player's units too, and
// doesn't fit the name to what the local faction knows.
std::string GetNameAndFactionShortNameInParenthesis(const Unit& unit) {
    return WithFactionNote(UnitExtensions::GetFriendlyName(unit), unit, true);
}

std::string GetNameAndFactionLongNameInParenthesis(const Unit& unit) {
    return WithFactionNote(UnitExtensions::GetFriendlyName(unit), unit, false);
}

std::string GetNameAndFactionShortNameInParenthesisForPlayer(const Unit& unit, bool shortName) {
    return NameForPlayer(unit, shortName, true);
}

std::string GetNameAndFactionLongNameInParenthesisForPlayer(const Unit& unit) {
    return NameForPlayer(unit, false, false);
}

}  // namespace UnitNamer
