#include "Engine/Triggers/EngineAction.h"

#include "Engine/Core/EngineKVO.h"

DESCRIBE(EngineAction) {}

Ref<EngineKVO> EngineAction::GetEngine() { return EngineKVO::Instance(); }
