#pragma once

class DynamicCommsInitialStage;

// The families of replies that a greeting offers, each deciding from the pilot and the moment whether it applies.
// Cargo trade has a header of its own, CargoOptionsController.h.
namespace DynamicCommsOptionFamilies {

void AddAll(DynamicCommsInitialStage& greeting);  // hire, diplomacy, cargo, intel, in that order

}  // namespace DynamicCommsOptionFamilies

// Hiring the hailed pilot's fleet.
namespace MercenaryOptionsController {
void PopulateOptions(DynamicCommsInitialStage& greeting);
}

// A truce with a hostile faction, war on another, buying off its bounties; under "Diplomacy...".
namespace DiplomacyOptionsController {
void PopulateOptions(DynamicCommsInitialStage& greeting);
}

// Buying what the pilot's faction knows of sectors; under "Intel...".
namespace SectorIntelOptionsController {
void PopulateOptions(DynamicCommsInitialStage& greeting);
}
