/*
 * Words the cargo orders, both from the plain state of their targets and as a given faction knows
 * them, and lists their fields for the schemas. No text is stored: each call reads the target
 * anew, so the result follows changes in it.
 */
#include "Engine/Fleets/FleetOrders/CargoOrders.h"

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"

DESCRIBE(CollectCargoOrder) { schema.Fields(FIELD(TargetUnit)); }
DESCRIBE(ScavengeOrder) { schema.Fields(FIELD(CollectOwnerMode), FIELD(FullCargoThreshold), FIELD(TargetSector)); }
DESCRIBE(MineOrder) {
    schema.Fields(FIELD(ManualMineTarget), FIELD(FullCargoThreshold), FIELD(TargetSector), FIELD(CollectOwnerMode));
}
DESCRIBE(DisposeCargoOrder) {}

std::string CollectCargoOrder::GetDescription() const {
    // The null test must come first because the others dereference the unit. A target without a
    // cargo component also gets the plain text.
    if (!TargetUnit || !TargetUnit->IsValidAndNotDestroyed() || !TargetUnit->CargoComponent) return "Collect cargo";
    const Cargo& cargo = *TargetUnit->CargoComponent;
    // A container of a class that a damaged save named and the game lacks holds nothing to name.
    const Ref<CargoClass> cargoClass = cargo.GetCargoClass();
    if (!cargoClass) return "Collect cargo";
    // A quantity of 20 of a class named Ore in a sector named Sol gives "Collect 20x Ore in Sol".
    return Format("Collect {0}x {1} in {2}", cargo.Quantity, cargoClass->ClassName,
                  TargetUnit->GetSector()->Name);
}

std::string CollectCargoOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    return faction && TargetUnit && TargetUnit->IsValidAndNotDestroyed()
               ? "Collect " + GetKnownName(*faction, currentSector, *TargetUnit)
               : "Collect cargo";
}

std::string ScavengeOrder::GetDescription() const {
    return TargetSector ? "Collect cargo in " + TargetSector->Name : "Collect Cargo";
}

// With no asteroid picked and a sector named Sol this gives "Mine asteroids in Sol". InSector
// brings its own leading space.
std::string MineOrder::GetDescription() const { return "Mine " + PluralizeAsteroid() + InSector(TargetSector); }

std::string MineOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    return faction && TargetSector
               ? "Mine " + PluralizeAsteroid() + " in " + GetKnownName(*faction, currentSector, *TargetSector)
               : GetDescription();
}
