/*
 * Sizes and places are worked out on demand and kept for as long as layoutVersion stays the same.
 * A widget's placement asks for its parent's rectangle, and so on up to the root canvas, while
 * measuring goes down into layout groups, graphics and fitting scroll views. Whatever changes an
 * input of the layout must raise the version, or stale results stay in use. Local position,
 * rotation and scale are not such inputs: the maps to the parent and the screen read them afresh,
 * so moving a widget needs no new layout.
 */
#include "Platform/Widgets/WidgetRect.h"

#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/ScrollView.h"

namespace {

struct AnchorSpan {
    // Fractions of the parent's rectangle from its bottom left. Where the two are equal on an
    // axis, the widget hangs on a point; where they differ, it stretches.
    Vector2 Min, Max;
};

// In the order of Anchor.
constexpr AnchorSpan AnchorSpans[] = {
    {{0, 0}, {1, 1}},       {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}},
    {{1, 1}, {1, 1}},       {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}}, {{0, 0}, {0, 0}},       {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},       {{0, 1}, {1, 1}},       {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}},
    {{0.5f, 0}, {0.5f, 1}},
};

unsigned layoutVersion = 1;
unsigned layoutPass = 1;  // counts the refreshes at the start of frames and before drawing
Vector2 laidOutScreen;

const AnchorSpan& SpanOf(Anchor anchor) { return AnchorSpans[ValueOf(anchor)]; }

Ref<Canvas> RootCanvasOn(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    // A canvas inside another does not count as a root.
    return canvas && !canvas->GetOuterCanvas() ? canvas : Ref<Canvas>();
}

Ref<LayoutGroup> EnabledGroupOn(const SceneObject& object) {
    const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>();
    return group && group->IsEnabled() ? group : Ref<LayoutGroup>();
}

// A scroll view that fits its content, when the object has one.
Ref<ScrollView> FittingViewOn(const SceneObject& object) {
    const Ref<ScrollView> view = object.GetComponent<ScrollView>();
    // Content is checked here because measuring the view goes straight through it.
    return view && view->IsEnabled() && view->FitContent && view->Content ? view : Ref<ScrollView>();
}

// The most that the object's layout group or any of its graphics asks for.
template <class Measure>
float MeasureContent(const SceneObject& object, Measure measure) {
    const Ref<LayoutGroup> group = EnabledGroupOn(object);
    // An object with nothing to measure asks for 0, which the callers then limit by MinSize and
    // MaxSize.
    float size = group ? measure(*group) : 0;
    if (const Ref<ScrollView> view = FittingViewOn(object)) size = std::max(size, measure(*view));
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>())
        if (graphic->IsEnabled()) size = std::max(size, measure(*graphic));
    return size;
}

// A change of the hierarchy moves the layout where it touches a widget, a canvas or the children of either.
void WatchWidgets(const SceneObject& changed) {
    const Ref<SceneObject> parent = changed.GetParent();
    if (changed.GetComponent<WidgetRect>() || changed.GetComponent<Canvas>() ||
        (parent && (parent->GetComponent<WidgetRect>() || parent->GetComponent<LayoutGroup>())))
        ++layoutVersion;
}

// Initialising this constant is what registers the watcher; its value is not used.
[[maybe_unused]] const bool watchingWidgets = (SceneObject::WatchHierarchy(WatchWidgets), true);

}  // namespace

DESCRIBE(WidgetRect) {
    schema.Fields(FIELD(Anchor), FIELD(AnchorMin), FIELD(AnchorMax), FIELD(Pivot), FIELD(Width), FIELD(Height),
                  FIELD(MinSize), FIELD(MaxSize), FIELD(Margin), FIELD(Grow), FIELD(Floating), FIELD(KeepOnScreen));
}

// Adds the rectangle when the object has none. That may raise layoutVersion in the middle of a
// measurement, which the caches below allow for.
WidgetRect& WidgetRect::Of(SceneObject& object) { return *object.GetOrAddComponent<WidgetRect>(); }
WidgetRect& WidgetRect::Of(const Component& component) { return Of(component.GetObject()); }

void WidgetRect::InvalidateLayout() { ++layoutVersion; }
unsigned WidgetRect::GetLayoutVersion() { return layoutVersion; }

void WidgetRect::RefreshLayout() {
    // A new pass alone makes only the KeepOnScreen widgets find their place again; the rest wait
    // for a new version.
    ++layoutPass;
    if (std::exchange(laidOutScreen, Screen::GetSize()) != Screen::GetSize()) InvalidateLayout();
}

void WidgetRect::SetAnchor(::Anchor value) {
    Anchor = value;
    // Values set one by one would hide the preset's, so they are dropped.
    AnchorMin = AnchorMax = Pivot = std::nullopt;
    InvalidateLayout();
}

void WidgetRect::SetAnchors(Vector2 min, Vector2 max) {
    AnchorMin = min;
    AnchorMax = max;
    InvalidateLayout();
}

Vector2 WidgetRect::GetAnchorMin() const { return AnchorMin.value_or(SpanOf(Anchor).Min); }
Vector2 WidgetRect::GetAnchorMax() const { return AnchorMax.value_or(SpanOf(Anchor).Max); }
// By default the pivot is the middle of the anchors: (0, 1) for a widget hung on the top left,
// (0.5, 0.5) for one stretched over the whole parent.
Vector2 WidgetRect::GetPivot() const { return Pivot.value_or((SpanOf(Anchor).Min + SpanOf(Anchor).Max) / 2.f); }

void WidgetRect::SetPivot(Vector2 value) {
    Pivot = value;
    InvalidateLayout();
}

void WidgetRect::SetMargin(Vector4 value) {
    Margin = value;
    InvalidateLayout();
}

Vector2 WidgetRect::GetAnchoredPosition() const { return Vector2(GetObject().GetLocalPosition()); }
// The version is left alone, as the position is added after the placement. This is what keeps
// scrolling cheap.
void WidgetRect::SetAnchoredPosition(Vector2 value) { GetObject().SetLocalPosition({value, 0}); }
void WidgetRect::SetAngle(float degrees) { GetObject().SetLocalEulerAngles({0, 0, degrees}); }

Vector2 WidgetRect::GetSize() const { return GetPlacement().Size; }

void WidgetRect::SetSize(Vector2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void WidgetRect::SetWidth(std::optional<float> value) {
    // An empty value hands the width back to the anchors or the content.
    if (std::exchange(Width, value) != value) InvalidateLayout();
}

void WidgetRect::SetHeight(std::optional<float> value) {
    if (std::exchange(Height, value) != value) InvalidateLayout();
}

Rect WidgetRect::GetRect() const {
    const Vector2 size = GetSize();
    // The pivot is the local origin. A size of 100 by 40 with the pivot (0.5, 1) spans -50 to 50
    // and -40 to 0.
    const Vector2 corner = -size * GetPivot();
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 WidgetRect::LocalToScreen(Vector2 point) const { return GetLocalToScreen().Apply(point); }
Vector2 WidgetRect::ScreenToLocal(Vector2 pixel) const { return GetLocalToScreen().GetInverse().Apply(pixel); }
Rect WidgetRect::GetScreenRect() const { return GetLocalToScreen().GetBounds(GetRect()); }
bool WidgetRect::ContainsScreenPoint(Vector2 pixel) const { return GetRect().Contains(ScreenToLocal(pixel)); }

void WidgetRect::SetScreenPosition(Vector2 pixel) {
    // Origin is where the pivot lies when the anchored position is zero, so the difference is the
    // position to set. An object without a parent stays where it is.
    if (const Ref<SceneObject> parent = GetObject().GetParent())
        SetAnchoredPosition(Of(*parent).ScreenToLocal(pixel) - GetPlacement().Origin);
}

void WidgetRect::ScreenPlacer::Place(WidgetRect& widget, Vector2 pixel) {
    const Ref<SceneObject> above = widget.GetObject().GetParent();
    if (!above) return;
    // Widgets placed in a row under one parent share its inverse map. It is renewed only for
    // another parent or version, so it holds while nothing above them is moved, turned or scaled
    // in between.
    if (above != parent || version != layoutVersion) {
        parent = above;
        version = layoutVersion;
        fromScreen = Of(*above).GetLocalToScreen().GetInverse();
    }
    widget.SetAnchoredPosition(fromScreen.Apply(pixel) - widget.GetPlacement().Origin);
}

Ref<Canvas> WidgetRect::GetRootCanvas() const {
    // The canvas round each is sought once: the search walks the hierarchy above it.
    Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    for (Ref<Canvas> outer; canvas && (outer = canvas->GetOuterCanvas());) canvas = outer;
    return canvas;
}

float WidgetRect::MeasureWidth() const {
    // A width that was set is taken as it is; MinSize and MaxSize limit only measured and
    // stretched ones.
    if (Width) return *Width;
    if (measuredWidthVersion != layoutVersion) {
        // Measuring may give a child its rectangle, which discards the layout; the next measure then starts anew.
        const unsigned version = layoutVersion;
        const float wanted = MeasureContent(GetObject(), [](const auto& content) { return content.MeasureWidth(); });
        measuredWidth = Clamp(wanted, MinSize.x, MaxSize.x);
        measuredWidthVersion = version;
    }
    return measuredWidth;
}

float WidgetRect::MeasureHeight(float width) const {
    if (Height) return *Height;
    // Only the last width asked about is remembered, since content such as wrapped text has
    // another height at another width.
    if (measuredHeightVersion != layoutVersion || measuredHeightFor != width) {
        const unsigned version = layoutVersion;
        const float wanted =
            MeasureContent(GetObject(), [&](const auto& content) { return content.MeasureHeight(width); });
        measuredHeight = Clamp(wanted, MinSize.y, MaxSize.y);
        measuredHeightFor = width;
        measuredHeightVersion = version;
    }
    return measuredHeight;
}

float WidgetRect::LimitSize(int axis, float wanted) const { return Clamp(wanted, MinSize[axis], MaxSize[axis]); }

void WidgetRect::AssignSlot(const Rect& value) {
    slot = value;
    // The stamp lets Place tell a slot of the present layout from an older one.
    slotVersion = layoutVersion;
}

Affine2 WidgetRect::GetLocalToParent() const {
    const SceneObject& object = GetObject();
    const Placement& placed = GetPlacement();
    const Vector3 scale = object.GetLocalScale();
    // Inside a group the slot alone decides the place, and the object's own position is ignored.
    Affine2 map{{scale.x, 0}, {0, scale.y}, placed.IsInGroup ? placed.Origin : placed.Origin + GetAnchoredPosition()};
    if (const Quaternion rotation = object.GetLocalRotation(); rotation != Quaternion()) {
        // The rotated axes are the columns of the map: turned by 90 degrees, X points up.
        map.X = Vector2(rotation * Axis::Right) * scale.x;
        map.Y = Vector2(rotation * Axis::Up) * scale.y;
    }
    return map;
}

Affine2 WidgetRect::GetLocalToScreen() const {
    // The canvas and the parent's widget are looked up once per version. The map itself is not
    // kept, as positions above may change without a new version.
    if (levelVersion != layoutVersion) {
        ownCanvas = GetObject().GetComponent<Canvas>();
        parentWidget = {};
        levelVersion = layoutVersion;
    }
    if (ownCanvas && !ownCanvas->GetOuterCanvas()) {
        // A world canvas ends the chain without the screen's size or a scale factor.
        if (ownCanvas->Space == CanvasSpace::World) return {};
        const float scale = ownCanvas->GetRootScaleFactor();
        // The canvas's pivot goes to the same share of the screen: with (0.5, 0.5) on 1920 by
        // 1080, its origin is at (960, 540).
        return {{scale, 0}, {0, scale}, Screen::GetSize() * GetPivot()};
    }
    const Ref<SceneObject> parent = GetObject().GetParent();
    if (!parent) return GetLocalToParent();
    if (!parentWidget || &parentWidget->GetObject() != parent.Get()) {
        parentWidget = Of(*parent);
        levelVersion = layoutVersion;  // a widget that the parent lacked was just added to it
    }
    // Applies this widget's map first and then the parent's, up to the root.
    return parentWidget->GetLocalToScreen() * GetLocalToParent();
}

const WidgetRect::Placement& WidgetRect::GetPlacement() const {
    // The push onto the screen depends on positions that do not raise the version, so those
    // widgets are placed anew once in each pass.
    if (placementVersion != layoutVersion || (KeepOnScreen && placementPass != layoutPass)) {
        placement = Place();
        placementVersion = layoutVersion;
        placementPass = layoutPass;
    }
    return placement;
}

WidgetRect::Placement WidgetRect::Place() const {
    const Ref<Canvas> canvas = RootCanvasOn(GetObject());
    // In the canvas's own units: 1920 by 1080 pixels at a scale factor of 2 give 960 by 540.
    if (canvas && canvas->Space == CanvasSpace::Screen) return {Screen::GetSize() / canvas->GetRootScaleFactor(), {}};
    const Ref<SceneObject> parent = GetObject().GetParent();
    // Against an empty rectangle all anchors fall on one point.
    if (canvas || !parent) return PlaceByAnchors({});

    const Rect parentRect = Of(*parent).GetRect();
    // Floating and inactive children go by their own anchors even inside a group.
    if (const Ref<LayoutGroup> group = EnabledGroupOn(*parent); group && !Floating && GetObject().IsActiveSelf()) {
        // An outdated slot makes the group arrange its children, and the slot is read only after
        // that.
        if (slotVersion != layoutVersion) group->Arrange(parentRect.GetSize());
        // The slot counts from the parent's lower left corner. With that at (-100, -50), a slot of
        // 40 by 30 at (10, 20) and a central pivot, the origin is (-70, -15).
        return {slot.GetSize(), parentRect.GetMin() + slot.GetMin() + slot.GetSize() * GetPivot(), true};
    }
    Placement placed = PlaceByAnchors(parentRect);
    if (KeepOnScreen) placed.Origin += GetPushOntoScreen(Of(*parent), placed);
    return placed;
}

WidgetRect::Placement WidgetRect::PlaceByAnchors(const Rect& parent) const {
    const Vector2 min = GetAnchorMin(), max = GetAnchorMax();
    // Margins run left, top, right, bottom, so x and w move the low corner in, and z and y the
    // high one.
    const Vector2 low = parent.GetMin() + parent.GetSize() * min + Vector2(Margin.x, Margin.w);
    const Vector2 high = parent.GetMin() + parent.GetSize() * max - Vector2(Margin.z, Margin.y);
    // Stretched over a parent 300 wide with side margins of 10 and 20, the span is 10 to 280 and
    // the width 270. A set width, or anchors on one point, goes to MeasureWidth instead.
    float width = !Width && min.x != max.x ? LimitSize(0, high.x - low.x) : MeasureWidth();
    // Comes after the width, on which a measured height depends.
    float height = !Height && min.y != max.y ? LimitSize(1, high.y - low.y) : MeasureHeight(width);
    // A view that fits its content takes no more than the parent's room, less the margins, and scrolls the rest.
    if (const Ref<ScrollView> view = FittingViewOn(GetObject())) {
        const Vector2 room = glm::max(parent.GetSize() - Vector2(Margin.x + Margin.z, Margin.y + Margin.w), 0.f);
        if (!Width && view->Horizontal) width = std::min(width, room.x);
        if (!Height && view->Vertical) height = std::min(height, room.y);
    }
    // The pivot keeps its share of the span even when the size is limited: 200 wide in a span of
    // 270 with a central pivot stays centred.
    return {{width, height}, low + (high - low) * GetPivot()};
}

Vector2 WidgetRect::GetPushOntoScreen(const WidgetRect& parent, const Placement& wanted) const {
    // The parent's map is used because the widget's own would ask for the placement that is still
    // being worked out.
    const Rect screen = parent.GetLocalToScreen().GetInverse().GetBounds(Screen::GetSafeArea());
    const Vector2 corner = wanted.Origin + GetAnchoredPosition() - wanted.Size * GetPivot();
    // On a screen from 0 to 100, a widget 30 wide at 90 is held to 70, a push of -20. The upper
    // limit is applied last, so a widget larger than the safe area keeps its top and right edges
    // in sight.
    return glm::min(glm::max(corner, screen.GetMin()), screen.GetMax() - wanted.Size) - corner;
}
