#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class ICommsHandler;
class Unit;

// Finds who answers when a unit is hailed.
namespace CommsHelper {

std::shared_ptr<ICommsHandler> TryGetCommsHandlerFromUnit(Unit& unit);  // none when nobody would
void OpenCommsWithHandler(std::shared_ptr<ICommsHandler> commsHandler, Ref<Faction> requestorFaction);

}  // namespace CommsHelper
