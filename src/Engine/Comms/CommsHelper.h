#pragma once

#include "Platform/Scene/Component.h"

class ICommsHandler;
class Unit;

// Finds who answers when a unit is hailed.
namespace CommsHelper {

std::shared_ptr<ICommsHandler> TryGetCommsHandlerFromUnit(Unit& unit);  // none when nobody would

}  // namespace CommsHelper
