/*
 * Builds a player message from the given subject and text; the sender and recipient texts are
 * fixed here, so callers supply only the words.
 */
#include "Engine/Factions/War/ComputerMessage.h"

#include "Engine/Messages/PlayerActiveMessage.h"

std::shared_ptr<PlayerActiveMessage> MakeComputerMessage(std::string subject, std::string text) {
    auto message = std::make_shared<PlayerActiveMessage>();
    message->FromText = "Computer";
    message->ToText = "#player#";
    message->SubjectText = std::move(subject);
    message->MessageText = std::move(text);
    return message;
}
