/*
 * Words the movement orders and checks two of them before use. The descriptions test their targets
 * first and fall back to a shorter text when the faction or the target is missing, so they can be
 * asked of an order that is only partly set up. With a faction, places are mostly named through
 * GetKnownName, which takes that faction's view. Validate returns the first objection it finds, or
 * an empty text when it finds none.
 */
#include "Engine/Fleets/FleetOrders/MovementOrders.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"

DESCRIBE(WaitOrder) { schema.Fields(FIELD(WaitTime)); }
DESCRIBE(DockOrder) { schema.Fields(FIELD(TargetDock)); }
DESCRIBE(UndockOrder) {}
DESCRIBE(EnterWormholeOrder) { schema.Fields(FIELD(TargetWormhole)); }
DESCRIBE(MoveToOrder) {
    schema.Fields(FIELD(Target), FIELD(ArrivalThreshold), FIELD(CompleteOnReachTarget), FIELD(MatchTargetOrientation),
                  FIELD(PreferredRelativeVectorFromTarget));
}
DESCRIBE(ProtectOrder) {}
DESCRIBE(MoveToSectorOrder) { schema.Fields(FIELD(TargetSector)); }
DESCRIBE(JoinFleetOrder) { schema.Fields(FIELD(ArrivalThreshold), FIELD(TargetFleet)); }
DESCRIBE(ReturnToBaseOrder) {}
DESCRIBE(MoveToNearestFriendlyStationOrder) { schema.Fields(FIELD(CompleteOnReachTarget)); }

std::string DockOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    // The literal "Dock" is needed as fallback because DockOrder does not override GetDescription,
    // whose base text is empty.
    return faction && TargetDock && TargetDock->GetSector()
               ? "Dock at " + GetKnownName(*faction, currentSector, *TargetDock)
               : "Dock";
}

std::string EnterWormholeOrder::GetDescription() const {
    return TargetWormhole
               ? "Enter " + UnitNamer::GetFriendlyNameAndFactionShortNameAndSector(*TargetWormhole->GetUnit())
               : "Enter Wormhole";
}

std::string EnterWormholeOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    return faction && TargetWormhole ? "Enter " + GetKnownName(*faction, currentSector, *TargetWormhole->GetUnit())
                                     : GetDescription();
}

std::string MoveToOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    if (!faction || !Target) return GetDescription();
    // With HadSceneObject set, a null TargetUnit gives just "Move". It must not fall through to
    // the position text below.
    if (Target->HadSceneObject)
        return Target->TargetUnit ? "Move to " + GetKnownName(*faction, currentSector, *Target->TargetUnit)
                                  : GetDescription();
    if (!Target->GetTargetSector()) return GetDescription();
    // The braces appear in the text as they are, because this is plain concatenation and not a
    // Format pattern.
    return "Move to {" + TextFormattingHelper::FormatSectorPosition(Target->GetTargetSectorPosition()) + "} in " +
           GetKnownName(*faction, currentSector, *Target->GetTargetSector());
}

std::string ProtectOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    if (!faction || !Target) return GetDescription();
    // The first match wins: a unit before a fleet, and a fleet before a point in a sector. A
    // target with both a unit and a fleet is named by its unit.
    if (Target->TargetUnit) return "Protect " + GetKnownName(*faction, currentSector, *Target->TargetUnit);
    // The faction is not passed on here or for the point below, so those two texts do not depend
    // on who asks.
    if (Target->TargetFleet) return "Protect [" + Target->TargetFleet->GetFriendlyName(true) + "]";
    if (Target->sector)
        return "Protect [" + TextFormattingHelper::FormatSectorAndPosition(*Target->sector, Target->SectorPosition) +
               "]";
    return GetDescription();
}

std::string ProtectOrder::Validate(Fleet& fleet) const {
    // Must stay first, since the tests below dereference the optional.
    if (!Target) return "Null sector target";
    if (!Target->GetTargetSector()) return "Null target sector";
    // Refuses a fleet that would have to protect one of its own units.
    if (fleet.ContainsUnit(Target->TargetUnit))
        return Format("Should not be assigning order to protect unit {0} in same fleet", Target->TargetUnit);
    return {};
}

std::string MoveToSectorOrder::GetDescription() const {
    return TargetSector ? "Move to " + TargetSector->Name : "Move to [Unknown sector]";
}

std::string MoveToSectorOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    return faction && TargetSector ? "Move to " + GetKnownName(*faction, currentSector, *TargetSector)
                                   : GetDescription();
}

std::string JoinFleetOrder::GetDescription() const {
    // For a fleet whose friendly name is Alpha, in a sector named Sol, this gives "Merge with
    // Alpha in Sol". Without a sector the last part is empty.
    return TargetFleet ? "Merge with " + TargetFleet->GetFriendlyName(true) + InSector(TargetFleet->GetSector())
                       : "Merge with fleet";
}

std::string JoinFleetOrder::Validate(Fleet& fleet) const {
    // Comes before the comparisons because the faction test dereferences the target.
    if (!TargetFleet) return "There is no target fleet";
    if (TargetFleet == fleet) return "Target fleet is the same as this fleet";
    // Fleets merge only within one faction, and the objection names the target's faction.
    if (TargetFleet->GetFaction() != fleet.GetFaction())
        return Format("Target fleet belongs to a different faction {0} than this faction", TargetFleet->GetFaction());
    return {};
}
