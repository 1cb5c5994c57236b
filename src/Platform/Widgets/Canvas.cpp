#include "Platform/Widgets/Canvas.h"

#include <algorithm>

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/WidgetRect.h"

namespace {

std::vector<Ref<Canvas>> enabledCanvases;  // in the order they were enabled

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
    std::ranges::stable_sort(visible, {}, DepthOf);
    return visible;
}

bool Canvas::IsShowing(const SceneObject& object) {
    for (Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(); canvas; canvas = canvas->GetOuterCanvas())
        if (!canvas->IsEnabled()) return false;
    return object.IsActive();
}

Ref<Canvas> Canvas::GetOuterCanvas() const {
    const auto isKept = [&] {
        if (outerVersion != WidgetRect::GetLayoutVersion()) return false;
        Ref<SceneObject> next = GetObject().GetParent();
        for (const Ref<SceneObject>& object : above) {
            if (next != object) return false;
            next = object->GetParent();
        }
        return outer || !next;  // a root's search ended at the top
    };
    if (isKept()) return outer;
    outer = {};
    above.clear();
    for (Ref<SceneObject> object = GetObject().GetParent(); object && !outer; object = object->GetParent()) {
        above.push_back(object);
        outer = object->GetComponent<Canvas>();
    }
    outerVersion = WidgetRect::GetLayoutVersion();
    return outer;
}

float Canvas::GetScaleFactor() const {
    if (const Ref<Canvas> outer = GetOuterCanvas()) return outer->GetScaleFactor();
    return GetRootScaleFactor();
}

float Canvas::GetRootScaleFactor() const {
    if (scalerVersion != WidgetRect::GetLayoutVersion()) {
        scaler = GetComponent<CanvasScaler>();
        scalerVersion = WidgetRect::GetLayoutVersion();
    }
    return scaler ? scaler->GetPixelsPerUnit() : 1;
}

void Canvas::OnEnabled() { enabledCanvases.push_back(this); }
void Canvas::OnDisabled() { std::erase(enabledCanvases, this); }

float CanvasScaler::GetPixelsPerUnit() const {
    constexpr float Smallest = 0.01f;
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
