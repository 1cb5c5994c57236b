#pragma once

#include <string>

#include "UI/MessageBoxTypes.h"

class Faction;
class Unit;

// How the god mode's panels report: one OK button, centred text and an icon that says how it went.
namespace GodModeMessages {

void Show(const std::string& text, MessageBoxIcon icon = MessageBoxIcon::Info, const std::string& title = {});
void ShowError(const std::string& text);

// The unit a panel acts on: the player's while the toggle says so, else the HUD's target; looked up at every use.
Ref<Unit> GetLocalOrTargetUnit(bool localUnit);
Ref<Unit> GetHudTarget();
Ref<Faction> GetHudTargetFaction();

}  // namespace GodModeMessages
