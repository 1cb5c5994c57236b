/*
 * Reuses cleared map widgets: an item of the prefab's component kind is taken out of itemCache,
 * the earliest cleared first, and moved under the requested parent. When none fits, a new one is
 * instantiated and tied to this map. Activating it is left to the caller.
 */
#include "UI/Screens/SectorMap/SectorMap.h"

#include <algorithm>
#include "Platform/Scene/SceneObject.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

Ref<SectorMapItem> SectorMap::GetMapItemFromCache(const SectorMapItem& prefab) {
    const auto cached = std::ranges::find_if(itemCache, [&](const Ref<SectorMapItem>& item) {
        return &item->GetComponentKind() == &prefab.GetComponentKind();
    });
    if (cached == itemCache.end()) return {};
    const Ref<SectorMapItem> item = *cached;
    itemCache.erase(cached);
    return item;
}

Ref<SectorMapItem> SectorMap::GetNewItemWidget(const SectorMapItem& prefab, SceneObject& parent) {
    const Ref<SectorMapItem> cached = GetMapItemFromCache(prefab);
    if (!cached) return Instantiate(prefab, parent, [this](SectorMapItem& item) { item.sectorMap = this; });
    cached->GetObject().SetParent(parent, Keep::LocalPose);
    return cached;
}
