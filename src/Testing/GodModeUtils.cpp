/*
 * Sets the world's HasCheated flag, and does nothing without an engine or world.
 */
#include "Testing/GodModeUtils.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"

void GodModeUtils::OnGodModeActionExecuted() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->GetWorld()) engine->GetWorld()->HasCheated = true;
}
