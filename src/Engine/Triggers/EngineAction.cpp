/*
 * Offers Execute as a schema action and fetches the shared engine.
 */
#include "Engine/Triggers/EngineAction.h"

#include "Engine/Core/EngineKVO.h"

DESCRIBE(EngineAction) { schema.Actions(ACTION(Execute)); }

Ref<EngineKVO> EngineAction::GetEngine() { return EngineKVO::Instance(); }
