#pragma once

#include <memory>
#include <string>

struct PlayerActiveMessage;

// A report from the ship's computer to the player, as sent about wars and peace.
std::shared_ptr<PlayerActiveMessage> MakeComputerMessage(std::string subject, std::string text);
