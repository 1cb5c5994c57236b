/*
 * Visits a canvas's objects depth first, each parent before its children, with the transform,
 * clip, opacity and raycast flag gathered on the way down. These travel in a copy for each child,
 * so nothing leaks between siblings.
 */
#include "Platform/Widgets/CanvasWalk.h"

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/Selectable.h"

namespace {

using WidgetVisitor = std::function<void(const PlacedWidget&)>;

constexpr float DisabledControlOpacity = 0.38f;

void ApplyGroupOf(const SceneObject& object, PlacedWidget& widget) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) return;
    // Opacities multiply, so 0.5 within 0.5 gives 0.25; raycasts once refused stay refused further
    // down.
    widget.Opacity *= group->GetAlpha();
    widget.TakesRaycasts &= group->DoesBlockRaycasts();
}

void WalkWidget(PlacedWidget widget, const WidgetVisitor& visit) {
    const SceneObject& object = *widget.Object;
    ApplyGroupOf(object, widget);
    if (const Ref<Selectable> control = object.GetComponent<Selectable>())
        if (!control->IsInteractable() && control->TakesPointers()) widget.Opacity *= DisabledControlOpacity;
    visit(widget);

    if (object.GetChildren().empty()) return;
    // Set after the visit, so the object itself is not cut by its own clip. The visible rectangle
    // already lies within the outer clip, so nested clips only narrow.
    if (object.GetComponent<ClipRect>()) widget.Clip = widget.GetVisibleRect();
    const bool skipsHiddenRows = widget.Clip && object.GetComponent<LayoutGroup>();
    for (const Ref<SceneObject>& child : object.GetChildren()) {
        if (!child->IsActiveSelf() || child->GetComponent<Canvas>()) continue;
        const WidgetRect& rect = WidgetRect::Of(*child);
        PlacedWidget placed = widget;
        placed.Object = child.Get();
        placed.Area = rect.GetRect();
        // The right-hand map applies first: child to parent, then parent to screen.
        placed.ToScreen = widget.ToScreen * rect.GetLocalToParent();
        // Skips the whole subtree. A child with an empty area is still walked, as its own children
        // may show.
        if (skipsHiddenRows && !placed.Area.IsEmpty() && placed.GetVisibleRect().IsEmpty()) continue;
        WalkWidget(placed, visit);
    }
}

}  // namespace

Rect PlacedWidget::GetVisibleRect() const {
    const Rect bounds = ToScreen.GetBounds(Area);
    return Clip ? bounds.Intersection(*Clip) : bounds;
}

bool PlacedWidget::Contains(Vector2 pixel) const {
    // The bounds of a turned widget include corners outside it, so the pixel is also mapped back
    // and tested against the area.
    return GetVisibleRect().Contains(pixel) && Area.Contains(ToScreen.GetInverse().Apply(pixel));
}

void WalkCanvas(const Canvas& canvas, const WidgetVisitor& visit) {
    const WidgetRect& rect = WidgetRect::Of(canvas);
    PlacedWidget root{&canvas.GetObject(), rect.GetRect(), rect.GetLocalToScreen(), std::nullopt};
    // Starts at the parent because WalkWidget applies the canvas's own group, which would
    // otherwise count twice.
    for (Ref<SceneObject> above = canvas.GetObject().GetParent(); above; above = above->GetParent())
        ApplyGroupOf(*above, root);
    WalkWidget(root, visit);
}
