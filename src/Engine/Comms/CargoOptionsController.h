#pragma once

#include <memory>
#include <vector>

#include "Platform/Scene/Ref.h"

class CargoBayComponent;
class CargoClass;
class DynamicCommsInitialStage;
class FactionAIBase;
class ICommsHandler;

// A line of a cargo deal offered over comms: what a unit costs and how much of it is on offer, then how much the
// player picked.
struct CommsTradeCargoItem {
    Ref<CargoClass> cargoClass;
    int Price = 0;     // credits a unit
    int Quantity = 0;  // units
};

// Trading cargo with a hailed NPC ship in space, under "Cargo...": the NPC's faction sets the prices by its own
// rules of buying and selling, and hold space, stock and either side's credits cap the quantities.
namespace CargoOptionsController {

inline constexpr float EquipmentBuyMultiplier = 1.8f;  // NPCs pay well for equipment they cannot buy at stations

// The hailed pilot's ship's bay when it flies for its own faction; the bay of the ship the player pilots.
Ref<CargoBayComponent> GetTargetCargoBay(const ICommsHandler& commsHandler);
Ref<CargoBayComponent> GetLocalCargoBay();
bool CanTradeCargoClass(const CargoClass& cargoClass);

// What the NPC will buy of the player's cargo, and what it will sell of its own, in the order of the bays.
std::vector<CommsTradeCargoItem> GetCargoItemsToSellToTarget(CargoBayComponent& localCargoBay,
                                                             CargoBayComponent& targetCargoBay,
                                                             FactionAIBase& targetFactionAI);
std::vector<CommsTradeCargoItem> GetCargoItemsToBuyFromTarget(CargoBayComponent& localCargoBay,
                                                              CargoBayComponent& targetCargoBay,
                                                              FactionAIBase& targetFactionAI);

void PopulateOptions(DynamicCommsInitialStage& greeting);

}  // namespace CargoOptionsController
