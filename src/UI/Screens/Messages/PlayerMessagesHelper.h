#pragma once

#include <memory>
#include <vector>

struct PlayerActiveMessage;

// Which of the local player's messages the message list shows.
namespace PlayerMessagesHelper {

std::vector<std::shared_ptr<PlayerActiveMessage>> GetDisplayableMessages();  // empty without a player
bool HasAnyMessages();

}  // namespace PlayerMessagesHelper
