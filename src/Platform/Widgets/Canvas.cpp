/*
 * Enabled canvases enter a shared list, which GetVisible filters and sorts into drawing order.
 * Depth, visibility and scale are all found by climbing from a canvas to its outer ones. The climb
 * relies on searches that are kept until the layout version or a parent changes.
 */
#include "Platform/Widgets/Canvas.h"

#include <algorithm>

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/WidgetRect.h"

namespace {

std::vector<Ref<Canvas>> enabledCanvases;  // in the order they were enabled

// The defaulted comparison goes through the fields in the order they are declared, so reordering
// them changes what is drawn in front. World canvases come first, as false sorts before true.
struct CanvasDepth {
    bool IsOnScreen = true;
    int SortOrder = 0;
    std::ptrdiff_t RootSequence = 0;
    int Nesting = 0;
    auto operator<=>(const CanvasDepth&) const = default;
};

CanvasDepth DepthOf(Ref<Canvas> canvas) {
    CanvasDepth depth;
    for (; canvas; canvas = canvas->GetOuterCanvas()) {
        // Overwritten at each step, so the root's space and sequence win, while sort orders add
        // up: 5 inside 10 sorts at 15.
        depth.IsOnScreen = canvas->Space == CanvasSpace::Screen;
        depth.SortOrder += canvas->SortOrder;
        depth.RootSequence = std::ranges::find(enabledCanvases, canvas) - enabledCanvases.begin();
        ++depth.Nesting;
    }
    return depth;
}

}  // namespace

DESCRIBE(Canvas) { schema.Fields(FIELD(SortOrder), FIELD(Space), FIELD(WorldCamera)); }
DESCRIBE(CanvasScaler) { schema.Fields(FIELD(Mode), FIELD(ReferenceResolution), FIELD(ScaleFactor)); }
DESCRIBE(CanvasGroup) { schema.Fields(FIELD(Alpha), FIELD(Interactable), FIELD(BlocksRaycasts)); }
DESCRIBE(ClipRect) {}

std::vector<Ref<Canvas>> Canvas::GetVisible() {
    std::vector<Ref<Canvas>> visible;
    for (const Ref<Canvas>& canvas : enabledCanvases)
        if (IsShowing(canvas->GetObject())) visible.push_back(canvas);
    // Stable, so canvases of equal depth under one root keep the order in which they were enabled.
    std::ranges::stable_sort(visible, {}, DepthOf);
    return visible;
}

Ref<Canvas> NearestCanvas::Find(const SceneObject& from) const {
    const auto isKept = [&] {
        if (version != WidgetRect::GetLayoutVersion() || passed.empty() || passed.front() != from) return false;
        for (std::size_t index = 1; index < passed.size(); ++index)
            if (passed[index - 1]->GetParent() != passed[index]) return false;
        return found || !passed.back()->GetParent();  // a search that found none ended at the top
    };
    if (isKept()) return found;
    found = {};
    passed.clear();
    for (Ref<SceneObject> object = from; object && !found; object = object->GetParent()) {
        passed.push_back(object);
        found = object->GetComponent<Canvas>();
    }
    version = WidgetRect::GetLayoutVersion();
    return found;
}

bool Canvas::IsShowing(const SceneObject& object) { return IsShowing(object, object.GetComponentInParent<Canvas>()); }

bool Canvas::IsShowing(const SceneObject& object, Ref<Canvas> nearest) {
    for (Ref<Canvas> canvas = nearest; canvas; canvas = canvas->GetOuterCanvas())
        if (!canvas->IsEnabled()) return false;
    return object.IsActive();
}

Ref<Canvas> Canvas::GetOuterCanvas() const {
    // The search starts at the parent, since from its own object it would find this canvas itself.
    const Ref<SceneObject> parent = GetObject().GetParent();
    return parent ? outer.Find(*parent) : Ref<Canvas>();
}

float Canvas::GetScaleFactor() const {
    // Only the root's scaler counts; one beside an inner canvas has no effect.
    if (const Ref<Canvas> outer = GetOuterCanvas()) return outer->GetScaleFactor();
    return GetRootScaleFactor();
}

float Canvas::GetRootScaleFactor() const {
    if (scalerVersion != WidgetRect::GetLayoutVersion()) {
        // A missing scaler is remembered too, until the layout changes.
        scaler = GetComponent<CanvasScaler>();
        scalerVersion = WidgetRect::GetLayoutVersion();
    }
    return scaler ? scaler->GetPixelsPerUnit() : 1;
}

void Canvas::OnEnabled() { enabledCanvases.push_back(this); }
void Canvas::OnDisabled() { std::erase(enabledCanvases, this); }

float CanvasScaler::GetPixelsPerUnit() const {
    constexpr float Smallest = 0.01f;
    // The floor of 1 keeps a zero reference from dividing. A 1920 by 1080 screen over 960 by 720
    // fits 2 and 1.5 times; the smaller is taken, which makes the canvas 1280 by 720 units.
    const Vector2 fits = Screen::GetSize() / glm::max(ReferenceResolution, 1.f);
    return std::max(Mode == CanvasScaleMode::Constant ? ScaleFactor : std::min(fits.x, fits.y), Smallest);
}

void CanvasGroup::SetAlpha(float value) { Alpha = Clamp01(value); }

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    for (Ref<SceneObject> node = object; node; node = node->GetParent())
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>())
            if (group->IsEnabled() && !group->Interactable) return false;
    return true;
}
