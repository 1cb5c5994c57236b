#include "drive/VisibleWidgets.h"

#include <ranges>

#include "Platform/Rendering/Screen.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasWalk.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Selectable.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"

namespace {

constexpr float FaintestVisible = 0.05f;

std::string TextOn(const SceneObject& object) {
    const Ref<Label> label = object.GetComponent<Label>();
    return label && label->IsEnabled() ? Strings::Trim(label->GetPlainText()) : "";
}

bool TakesPresses(const SceneObject& object) {
    const Ref<PressHandler> handler = object.GetComponent<PressHandler>();
    return handler && handler->TakesPointers();
}

Ref<SceneObject> ControlOf(Ref<SceneObject> object) {
    while (object && !TakesPresses(*object)) object = object->GetParent();
    return object;
}

bool HasPathEnding(const SceneObject& object, const std::string& name) {
    return ("/" + object.GetPath()).ends_with("/" + name);
}

std::string DescribeControl(const VisibleWidget& widget) {
    const SceneObject& object = *widget.Object;
    std::string text = Format("[{0}]", object.GetName());
    if (const Ref<Toggle> toggle = object.GetComponent<Toggle>()) text += toggle->IsOn() ? " on" : " off";
    if (const Ref<Slider> slider = object.GetComponent<Slider>()) text += Format(" at {0}", slider->GetValue());
    if (!widget.IsUsable()) text += widget.IsReachable() ? " disabled" : " covered";
    return text + " ";
}

}  // namespace

bool VisibleWidget::IsControl() const { return TakesPresses(*Object); }

bool VisibleWidget::IsReachable() const {
    const Ref<SceneObject> hit = EventSystem::Raycast(Bounds.GetCentre());
    const Ref<SceneObject> control = ControlOf(Object);
    return hit && (hit->IsWithin(*Object) || (control && ControlOf(hit) == control));
}

bool VisibleWidget::IsUsable() const {
    const Ref<SceneObject> control = ControlOf(Object);
    const Ref<Selectable> selectable = control ? control->GetComponent<Selectable>() : nullptr;
    return (!selectable || selectable->CanInteract()) && IsReachable();
}

std::vector<VisibleWidget> ListVisibleWidgets() {
    WidgetRect::InvalidateLayout();
    std::vector<VisibleWidget> widgets;
    for (const Ref<Canvas>& canvas : Canvas::GetVisible()) {
        if (WidgetRect::Of(*canvas).GetRootCanvas()->Space == CanvasSpace::World) continue;
        WalkCanvas(*canvas, [&](const PlacedWidget& widget) {
            const Rect bounds = widget.GetVisibleRect().Intersection(Rect::FromCorners({}, Screen::GetSize()));
            if (widget.Opacity > FaintestVisible && !bounds.IsEmpty())
                widgets.push_back({widget.Object, TextOn(*widget.Object), bounds});
        });
    }
    return widgets;
}

std::vector<VisibleWidget> FindVisibleWidgets(const std::string& name) {
    std::vector<VisibleWidget> byText, byPath, byPart;
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        if (Strings::EqualsIgnoreCase(widget.Text, name))
            byText.push_back(widget);
        else if (HasPathEnding(*widget.Object, name))
            byPath.push_back(widget);
        else if (Strings::ContainsIgnoreCase(widget.Text, name))
            byPart.push_back(widget);
    }
    byText.insert(byText.end(), byPath.begin(), byPath.end());
    byText.insert(byText.end(), byPart.begin(), byPart.end());
    return byText;
}

void RevealWidget(const std::string& name) {
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        const Ref<ScrollView> view = widget.Object->GetComponent<ScrollView>();
        if (!view) continue;
        for (const Ref<WidgetRect>& rect : view->Content->GetComponentsInChildren<WidgetRect>())
            if (Strings::EqualsIgnoreCase(TextOn(rect->GetObject()), name) || HasPathEnding(rect->GetObject(), name))
                return view->ScrollIntoView(*rect);
    }
}

std::string DescribeScreen() {
    std::string lines;
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        if (widget.Text.empty() && !widget.IsControl()) continue;
        const Vector2 centre = widget.Bounds.GetCentre();
        lines += Format("{0:0000} {1:0000}  {2}{3}\n", centre.x, Screen::GetSize().y - centre.y,
                        widget.IsControl() ? DescribeControl(widget) : "", Strings::Replace(widget.Text, "\n", " | "));
    }
    return lines;
}
