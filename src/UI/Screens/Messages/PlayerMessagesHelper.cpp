/*
 * Reads the local player's messages, unfiltered and in the order the player holds them, and treats
 * a missing engine or a missing player as having no messages, so callers get an empty list or
 * false.
 */
#include "UI/Screens/Messages/PlayerMessagesHelper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Player/GamePlayer.h"

namespace PlayerMessagesHelper {

namespace {

Ref<GamePlayer> LocalPlayer() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalPlayer() : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<PlayerActiveMessage>> GetDisplayableMessages() {
    const Ref<GamePlayer> player = LocalPlayer();
    return player ? player->GetMessages() : std::vector<std::shared_ptr<PlayerActiveMessage>>();
}

bool HasAnyMessages() {
    const Ref<GamePlayer> player = LocalPlayer();
    return player && !player->GetMessages().empty();
}

}  // namespace PlayerMessagesHelper
