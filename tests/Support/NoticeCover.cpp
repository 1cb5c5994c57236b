/*
 * Compares the screen rectangles of the active notices with those of the screen's visible
 * graphics, and names each graphic that a notice overlaps. Graphics that belong to the title bar
 * or enclose it are passed over first.
 */
#include "Support/NoticeCover.h"

#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/TextControls.h"
#include "UI/ScreenBase.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

std::vector<std::string> WhatNoticesCover(const ScreenBase& screen) {
    std::vector<Rect> rows;
    for (const Ref<QuickMsgUI>& row : UIController::Instance()->QuickMsg->MessageItems)
        if (row && row->GetObject().IsActive()) rows.push_back(WidgetRect::Of(*row).GetScreenRect());
    const Ref<ScreenTitle> title = ScreenTitle::FindIn(screen.GetObject());
    // The bar is the parent of the title. Without an active title there is no bar, and neither
    // exemption below applies.
    const Ref<SceneObject> bar = title && title->GetObject().IsActive() ? title->GetObject().GetParent() : nullptr;
    const Rect barArea = bar ? WidgetRect::Of(*bar).GetScreenRect() : Rect{};
    std::vector<std::string> covered;
    for (const Ref<Graphic>& graphic : screen.GetObject().GetComponentsInChildren<Graphic>()) {
        SceneObject& object = graphic->GetObject();
        if (!object.IsActive() || !graphic->IsEnabled() || graphic->GetAlpha() <= 0.05f) continue;
        if (const Label* label = dynamic_cast<const Label*>(graphic.Get()); label && label->GetText().empty()) continue;
        if (bar && object.IsWithin(*bar)) continue;
        const Rect area = WidgetRect::Of(object).GetScreenRect();
        // An area whose overlap with the bar is the whole bar encloses it: a full-screen backdrop
        // is skipped, a button lower down is not.
        if (area.IsEmpty() || (bar && area.Intersection(barArea) == barArea)) continue;
        for (const Rect& row : rows)
            if (row.Overlaps(area)) {
                covered.push_back(object.GetName());
                // One notice is enough: a widget under two of them is named once.
                break;
            }
    }
    return covered;
}
