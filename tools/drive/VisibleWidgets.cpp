#include "drive/VisibleWidgets.h"

#include <ranges>

#include "Platform/Rendering/Screen.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasWalk.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Image.h"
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

// The control that a text belongs to as a row, or the text itself. What a scroll view moves as a whole, such as a map
// with the names on it, is the ground that rows lie on rather than one.
Ref<SceneObject> RowObjectOf(const Ref<SceneObject>& text) {
    const Ref<Selectable> selectable = text->GetComponentInParent<Selectable>();
    if (!selectable) return text;
    SceneObject& control = selectable->GetObject();
    const Ref<ScrollView> view = control.GetComponentInParent<ScrollView>();
    if (view && view->Content && &view->Content->GetObject() == &control) return text;
    return Ref<SceneObject>(&control);
}

// A loose text, such as a name beside an icon on a map, is tapped where nothing else that is drawn, such as another
// icon, lies under it: first at the end that it hangs from, which lies nearest to what it names. What the text lies
// within, such as the map's area that a name at its edge runs over, is the ground it is tapped on.
Rect FreePartOf(const VisibleWidget& text, const std::vector<VisibleWidget>& widgets) {
    constexpr float Step = 4;
    const Rect& bounds = text.Bounds;
    std::vector<Rect> others;
    for (const VisibleWidget& widget : widgets)
        if (widget.Object != text.Object && !text.Object->IsWithin(*widget.Object) && widget.Bounds.Overlaps(bounds) &&
            !(widget.Bounds.Contains(bounds.GetMin()) && widget.Bounds.Contains(bounds.GetMax())))
            others.push_back(widget.Bounds);
    const Ref<WidgetRect> rect = text.Object->GetComponent<WidgetRect>();
    const bool fromRight = rect && rect->GetPivot().x > 0.5f;
    for (float offset = Step; offset < bounds.width; offset += Step) {
        const float x = fromRight ? bounds.GetMax().x - offset : bounds.x + offset;
        const Rect spot{x - 1, bounds.y + bounds.height / 2 - 1, 2, 2};
        if (std::ranges::none_of(others, [&](const Rect& other) { return other.Overlaps(spot); })) return spot;
    }
    return bounds;
}

// The picture that a loose text hangs beside, as a name on the sector map hangs just off its unit's icon: no more than
// a few lines high, level with the text's middle where it can be seen, and a little way off the end that the text
// hangs from. Of several, the one most nearly level, and then the nearest.
std::optional<Rect> MarkOf(const VisibleWidget& text, const std::vector<VisibleWidget>& widgets) {
    const Rect& bounds = text.Bounds;
    const Ref<WidgetRect> rect = text.Object->GetComponent<WidgetRect>();
    if (!rect) return std::nullopt;
    const bool fromRight = rect->GetPivot().x > 0.5f;
    const float end = fromRight ? bounds.GetMax().x : bounds.x, middle = bounds.GetCentre().y,
                reach = 3 * bounds.height;
    std::optional<Rect> mark;
    std::pair<float, float> best;  // how far from level, and from the end
    for (const VisibleWidget& widget : widgets) {
        if (widget.Object == text.Object || !widget.Object->GetComponent<Image>() || !TextOn(*widget.Object).empty())
            continue;
        const Vector2 centre = widget.Bounds.GetCentre();
        const float off = fromRight ? centre.x - end : end - centre.x;
        const bool isLevel =
            widget.Bounds.height <= reach && widget.Bounds.y <= middle && middle <= widget.Bounds.GetMax().y;
        if (const std::pair distance{std::abs(centre.y - middle), off};
            isLevel && off > 0 && off <= reach && (!mark || distance < best)) {
            mark = widget.Bounds;
            best = distance;
        }
    }
    return mark;
}

// A loose text that names a control of its own, as a sector's name on a map names the sector's button, stands for
// that control; one that hangs beside a mark of its own is tapped on the mark, as a player taps a unit's icon rather
// than its name.
VisibleWidget LooseRow(const VisibleWidget& text, const std::vector<VisibleWidget>& widgets) {
    const auto named = std::ranges::find_if(widgets, [&](const VisibleWidget& widget) {
        return widget.Object->GetName() == text.Text && widget.IsControl() && widget.IsReachable();
    });
    if (named != widgets.end()) return {named->Object, "", named->Bounds};
    if (const std::optional<Rect> mark = MarkOf(text, widgets)) return {text.Object, "", *mark};
    return {text.Object, "", FreePartOf(text, widgets)};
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

std::vector<VisibleWidget> ListVisibleRows() {
    std::vector<VisibleWidget> rows;
    const std::vector<VisibleWidget> widgets = ListVisibleWidgets();
    // A control is tapped in its middle, or on its first text where something covers the middle.
    const auto rowOf = [&](const VisibleWidget& text) -> VisibleWidget& {
        const Ref<SceneObject> object = RowObjectOf(text.Object);
        const auto found = std::ranges::find_if(rows, [&](const VisibleWidget& row) { return row.Object == object; });
        if (found != rows.end()) return *found;
        if (object == text.Object) return rows.emplace_back(LooseRow(text, widgets));
        const auto own =
            std::ranges::find_if(widgets, [&](const VisibleWidget& widget) { return widget.Object == object; });
        if (own != widgets.end() && own->IsReachable())
            return rows.emplace_back(VisibleWidget{object, "", own->Bounds});
        return rows.emplace_back(VisibleWidget{object, "", text.Bounds});
    };
    for (const VisibleWidget& widget : widgets) {
        if (widget.Text.empty()) continue;
        VisibleWidget& row = rowOf(widget);
        row.Text += (row.Text.empty() ? "" : " | ") + Strings::Replace(widget.Text, "\n", " | ");
    }
    // Controls come before loose texts, such as the caption of a panel that repeats a row's name. Bounds run from the
    // bottom left, so the top row has the highest centre.
    std::ranges::stable_sort(rows, [](const VisibleWidget& a, const VisibleWidget& b) {
        if (a.IsControl() != b.IsControl()) return a.IsControl();
        const Vector2 first = a.Bounds.GetCentre(), second = b.Bounds.GetCentre();
        return first.y != second.y ? first.y > second.y : first.x < second.x;
    });
    return rows;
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
