#pragma once

#include "Common/Fleets/CollectCargoOwnerMode.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Platform/Scene/Ref.h"

class Cargo;
class Faction;
class Fleet;

// Rules shared by everything that picks up floating cargo.
namespace CollectCargoHelper {

// Counts only ships with a tractor beam; a fleet without one is never full.
bool CheckFullCargoBay(const Fleet& fleet, float cargoFullThreshold);
bool IsCargoOwnershipCompatible(CargoOwnership cargoOwnership, CollectCargoOwnerMode collectionMode);
CargoOwnership CalculateCargoOwnership(const Cargo& cargo, Ref<Faction> ourFaction);

}  // namespace CollectCargoHelper
