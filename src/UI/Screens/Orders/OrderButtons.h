#pragma once

#include <functional>
#include <vector>

#include "UI/Screens/Orders/OrderButton.h"

class Fleet;

// What the dialogs of a few order buttons offer, for the buttons and for whoever checks them.
namespace OrderButtons {

// The player's other fleets that the ordered ships can join without passing the fleet size.
std::vector<Ref<Fleet>> GetMergeFleetTargets(const NewOrderTarget& target);

// The player's fleets that are not ordered, which the ordered ships may protect.
std::vector<Ref<Fleet>> GetPickableFleets(const NewOrderTarget& target);

}  // namespace OrderButtons

namespace RearmOrderHelper {

// Asks for the share of cargo space to fill with equipment: 0.1 to 1, from 0.25.
void ShowEquipmentUsagePrompt(std::function<void(bool confirmed, float value)> handler);

}  // namespace RearmOrderHelper
