/*
 * Decides whether a fleet still has room for floating cargo and whether it may take a given
 * container. For the second question, CalculateCargoOwnership first sorts the container by its
 * owner, and IsCargoOwnershipCompatible then holds that result against the collection mode.
 */
#include "Engine/Fleets/CollectCargoHelper.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

bool CollectCargoHelper::CheckFullCargoBay(const Fleet& fleet, float cargoFullThreshold) {
    float load = 0;
    float capacity = 0;
    for (const Ref<UnitComponentHolder>& ship : fleet.GetShips()) {
        if (!ship || !ship->GetUnit()->IsValidAndNotDestroyed() || !ship->GetTractorTurret() ||
            !ship->GetCargoBayComponent())
            continue;
        load += ship->GetCargoBayComponent()->GetLoad();
        capacity += ship->GetCargoBayComponent()->GetCapacity();
    }
    // Loads are pooled before dividing: 90 of 100 and 30 of 100 give 0.6, which is full at a
    // threshold of 0.5 but not at 0.7. The capacity test also prevents a division by zero when no
    // ship counted.
    return capacity > 0 && load / capacity > cargoFullThreshold;
}

bool CollectCargoHelper::IsCargoOwnershipCompatible(CargoOwnership cargoOwnership,
                                                    CollectCargoOwnerMode collectionMode) {
    if (collectionMode == CollectCargoOwnerMode::AnyOwnership) return true;
    // Hostile cargo passes in just two modes, this one and AnyOwnership, which has already
    // returned.
    if (cargoOwnership == CargoOwnership::OwnedByHostile)
        return collectionMode == CollectCargoOwnerMode::OwnedNoFactionOrHostile;
    // Unowned cargo and our own pass in every mode. Cargo of another faction that is not hostile
    // needs AnyOwnership.
    return cargoOwnership != CargoOwnership::OwnedByOther;
}

CargoOwnership CollectCargoHelper::CalculateCargoOwnership(const Cargo& cargo, Ref<Faction> ourFaction) {
    const Ref<Faction> owner = cargo.GetUnit()->GetFaction();
    if (!owner) return CargoOwnership::NotOwned;
    if (owner == ourFaction) return CargoOwnership::OwnedByUs;
    // With no faction of our own, owned cargo counts as OwnedByOther, since hostility cannot be
    // asked.
    return ourFaction && ourFaction->IsHostileTo(owner) ? CargoOwnership::OwnedByHostile : CargoOwnership::OwnedByOther;
}
