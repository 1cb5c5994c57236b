#pragma once

#include <vector>

#include "Engine/Cargo/CargoBayItem.h"

class CargoBayComponent;
class Fleet;

// Cargo as the lists show it.
namespace UIHelper {

// A hold's items, the bulkiest first; equal loads keep the hold's order.
std::vector<CargoBayItem> GetCargoItems(const CargoBayComponent& cargoBayComponent);
// The summed holds of a fleet's ships, one item a class, the bulkiest first. The holds stay as they are.
std::vector<CargoBayItem> GetCargoItems(const Fleet& fleet);

}  // namespace UIHelper
