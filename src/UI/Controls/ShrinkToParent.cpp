/*
 * Every late update works out afresh what scale lets the widget fit, and touches the layout only
 * when that scale really changes.
 */
#include "UI/Controls/ShrinkToParent.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/WidgetRect.h"

DESCRIBE(ShrinkToParent) { schema.Fields(FIELD(Room)); }

void ShrinkToParent::OnLateUpdate() {
    const Ref<SceneObject> parent = GetObject().GetParent();
    if (!parent) return;
    const Vector2 size = WidgetRect::Of(*this).GetSize();
    const Vector2 room = WidgetRect::Of(*parent).GetSize() - Vector2(2 * Room);
    if (size.x <= 0 || size.y <= 0) return;
    // With Room 10, a 400-unit-wide widget in a 320-unit-wide parent gets (320 - 20) / 400 = 0.75,
    // unless its height asks for less.
    const float wanted = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.f);
    if (std::abs(wanted - shrink) < 0.001f) return;
    shrink = wanted;
    GetObject().SetLocalScale({shrink, shrink, 1});
    WidgetRect::InvalidateLayout();
}
