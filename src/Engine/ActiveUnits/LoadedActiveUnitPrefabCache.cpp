/*
 * Loads unit templates on first request and keeps them by class name.
 */
#include "Engine/ActiveUnits/LoadedActiveUnitPrefabCache.h"

#include "Engine/Core/EngineKVO.h"

DESCRIBE(LoadedActiveUnitPrefabCache) {}

Ref<ActiveUnit> LoadedActiveUnitPrefabCache::GetActiveUnit(const std::string& className) {
    Ref<ActiveUnit>& cached = templates[className];
    // A failed load leaves an empty entry, so the next request tries again.
    if (!cached) cached = EngineKVO::LoadActiveUnit(className);
    return cached;
}
