/*
 * Keeps one randomly chosen hint on display by making a new copy of a template whenever the
 * reference to the last one turns empty.
 */
#include "UI/Controls/HintsDisplay.h"

#include "Platform/Widgets/WidgetRect.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(HintInfo) { schema.Fields(FIELD(UniqueId)); }
DESCRIBE(HintItem) { schema.Fields(FIELD(hintInfo)); }
DESCRIBE(HintsDisplay) { schema.Fields(FIELD(Prefabs), REQUIRED(HintTransform)); }

void HintsDisplay::OnUpdate() {
    if (!displayedItem) displayedItem = GetNewDisplayItem();
}

Ref<HintItem> HintsDisplay::GetNewDisplayItem() {
    // Empty entries are removed for good before the draw, so the random pick is a usable template.
    // If none remain, nothing is shown and the next update tries again.
    std::erase_if(Prefabs, [](const Ref<HintItem>& prefab) { return !prefab; });
    if (Prefabs.empty()) return {};
    const Ref<HintItem> hint = Instantiate(*CollectionExtensions::GetRandom(Prefabs), HintTransform);
    // The copy is switched on explicitly, so a template may itself be kept inactive.
    hint->GetObject().SetActive(true);
    WidgetRect::Of(*hint).SetAnchor(Anchor::Fill);
    return hint;
}
