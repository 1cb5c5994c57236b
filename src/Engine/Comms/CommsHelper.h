#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class ICommsHandler;
class Person;
class Unit;

// Finds who answers when a unit, a person or a faction is hailed, and opens the conversation.
namespace CommsHelper {

inline constexpr const char* DefaultDismissText = "Nevermind";

std::shared_ptr<ICommsHandler> TryGetCommsHandlerFromUnit(Unit& unit);  // none when nobody would
std::shared_ptr<ICommsHandler> TryGetCommsHandlerFromPerson(Ref<Person> pilot);
std::shared_ptr<ICommsHandler> TryGetManualCommsHandlerFromPerson(Ref<Person> person);  // an authored dialog
std::string FormatMessageWithCreditsCost(const std::string& message, int cost);         // "{0} [Pay {1} credits]"
void OpenCommsWithHandler(std::shared_ptr<ICommsHandler> commsHandler, Ref<Faction> requestorFaction);

}  // namespace CommsHelper
