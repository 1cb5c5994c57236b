/*
 * Sending, building and wording are separate layers, each calling the next, so a message or its
 * text can be had without delivering it to the player.
 */
#pragma once

#include <memory>
#include <string>

class PlayerActiveMessage;
struct FactionWarDeclaration;

// Writes the inbox messages that tell the player of a new war.
namespace FactionWarDeclarationMessageGenerator {
void GenerateAndSendForWarDeclaredOnPlayer(const FactionWarDeclaration& warDeclaration);
void GenerateAndSendForWarDeclaredBetweenNpcs(const FactionWarDeclaration& warDeclaration);
// The subject and text are read from the declaration during the call, so friends who join later
// are not mentioned.
std::shared_ptr<PlayerActiveMessage> GenerateForWarDeclaredOnPlayer(const FactionWarDeclaration& warDeclaration);
std::shared_ptr<PlayerActiveMessage> GenerateForWarDeclaredBetweenNpcs(const FactionWarDeclaration& warDeclaration);
std::string GenerateMessageTextForWarDeclaredOnPlayer(const FactionWarDeclaration& warDeclaration);
std::string GenerateMessageTextForWarDeclaredBetweenNpcs(const FactionWarDeclaration& warDeclaration);
std::string GeneratePersonalMessageForPlayerFromAggressor(const FactionWarDeclaration& warDeclaration);  // may be empty
}  // namespace FactionWarDeclarationMessageGenerator
