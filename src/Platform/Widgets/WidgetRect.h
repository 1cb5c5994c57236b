#pragma once

#include "Common/Enum.h"
#include "Math/Rect.h"
#include "Platform/Scene/Component.h"
#include "Platform/Widgets/Affine2.h"

class Canvas;
class LayoutGroup;

// Where a widget holds on to its parent. An edge runs along that whole side; a band crosses the middle.
// clang-format off
enum class Anchor {
    Fill, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight,
    TopEdge, BottomEdge, LeftEdge, RightEdge, HorizontalBand, VerticalBand,
};
ENUM_NAMES(Anchor, Fill, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight,
           TopEdge, BottomEdge, LeftEdge, RightEdge, HorizontalBand, VerticalBand)
// clang-format on

// The rectangle of an interface object, in canvas units with y up. An object under a canvas that has none gets one
// that fills its parent.
//
// The anchors mark a span of the parent's rectangle, less the margin. The widget's pivot sits at the same fraction of
// that span, moved by the object's local position; the object's scale and z rotation apply around the pivot. Along an
// axis with no size of its own the widget fills the span, or fits its content when the span is a point. A layout group
// on the parent takes over both place and size.
class WidgetRect : public Component {
    COMPONENT(WidgetRect, Component)

public:
    static WidgetRect& Of(SceneObject& object);
    static WidgetRect& Of(const Component& component);

    // Layout is worked out when it is asked for and kept until a widget, the hierarchy around widgets or the screen's
    // size changes. This discards it, for changes that widgets cannot see, such as a canvas scaler's new factor.
    static void InvalidateLayout();
    // Moves each time the layout is discarded, as it is by every component added to or destroyed on an object with a
    // widget or a canvas, and by every such object made, destroyed, switched or moved to another parent.
    static unsigned GetLayoutVersion();
    // At the start of each frame and before drawing: discards the layout if the screen has changed size since it was
    // worked out, and places the widgets kept on the screen anew, since they follow their parents' moves.
    static void RefreshLayout();

    // Placement
    void SetAnchor(::Anchor value);  // sets the pivot to match
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetAnchorMin() const;
    Vector2 GetAnchorMax() const;
    Vector2 GetPivot() const;
    void SetPivot(Vector2 value);
    Vector4 GetMargin() const { return Margin; }  // left, top, right, bottom
    void SetMargin(Vector4 value);
    Vector2 GetAnchoredPosition() const;  // the x and y of the object's local position
    void SetAnchoredPosition(Vector2 value);
    void SetAngle(float degrees);

    // Size
    Vector2 GetSize() const;
    float GetWidth() const { return GetSize().x; }
    float GetHeight() const { return GetSize().y; }
    void SetSize(Vector2 value);
    void SetWidth(std::optional<float> value);
    void SetHeight(std::optional<float> value);
    Rect GetRect() const;  // local: the pivot is the origin

    // Screen space: pixels from the bottom-left corner
    Vector2 LocalToScreen(Vector2 point) const;
    Vector2 ScreenToLocal(Vector2 pixel) const;
    Vector2 GetScreenPosition() const { return LocalToScreen({}); }
    void SetScreenPosition(Vector2 pixel);
    Rect GetScreenRect() const;
    bool ContainsScreenPoint(Vector2 pixel) const;
    Ref<Canvas> GetRootCanvas() const;

    // For layout groups and drawing
    bool IsFloating() const { return Floating; }
    bool IsKeptOnScreen() const { return KeepOnScreen; }
    float GetGrow() const { return Grow; }
    float MeasureWidth() const;
    float MeasureHeight(float width) const;
    float LimitSize(int axis, float wanted) const;
    std::optional<float> GetOwnSize(int axis) const { return axis == 0 ? Width : Height; }
    void AssignSlot(const Rect& value);  // measured from the bottom-left corner of the parent
    Affine2 GetLocalToParent() const;
    Affine2 GetLocalToScreen() const;

    // Sets many widgets at pixels, as SetScreenPosition does, working each parent's map from the screen out once for
    // as long as the layout stands: for markers that follow the scene, dozens under one parent every frame. Neither
    // the parents nor anything above them may move while one is in use.
    class ScreenPlacer {
    public:
        void Place(WidgetRect& widget, Vector2 pixel);

    private:
        Ref<SceneObject> parent;
        unsigned version = 0;
        Affine2 fromScreen;
    };

protected:
    void OnEnabled() override { InvalidateLayout(); }
    void OnDisabled() override { InvalidateLayout(); }

private:
    struct Placement {
        Vector2 Size;
        Vector2 Origin;  // of the pivot in the parent's space, before the local position
        bool IsInGroup = false;
    };

    const Placement& GetPlacement() const;
    Placement Place() const;
    Placement PlaceByAnchors(const Rect& parent) const;
    Vector2 GetPushOntoScreen(const WidgetRect& parent, const Placement& wanted) const;

    ::Anchor Anchor = ::Anchor::Fill;
    std::optional<Vector2> AnchorMin, AnchorMax, Pivot;  // each overrides what Anchor implies
    std::optional<float> Width, Height;
    Vector2 MinSize;
    Vector2 MaxSize{1e6f, 1e6f};
    Vector4 Margin;
    float Grow = 0;             // share of the room that a row or column has left
    bool Floating = false;      // ignored by the parent's layout group
    bool KeepOnScreen = false;  // for popups

    Rect slot;
    unsigned slotVersion = 0;
    mutable Placement placement;
    mutable unsigned placementVersion = 0;
    mutable unsigned placementPass = 0;  // of a widget kept on the screen
    // What the map to the screen asks of this level, kept while the layout stands, which a canvas added here or taken
    // away discards: a widget's map walks every level above it, and the HUD asks for several every frame.
    mutable Ref<Canvas> ownCanvas;
    mutable Ref<WidgetRect> parentWidget;  // found when first needed
    mutable unsigned levelVersion = 0;
    // What the content measured, kept as long as the layout stands: a group nested in groups is asked again by each
    // one above it.
    mutable float measuredWidth = 0;
    mutable unsigned measuredWidthVersion = 0;
    mutable float measuredHeight = 0, measuredHeightFor = 0;
    mutable unsigned measuredHeightVersion = 0;
};
