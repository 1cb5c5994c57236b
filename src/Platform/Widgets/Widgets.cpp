/*
 * Runs the interface's share of a frame: input and layout are brought up to date before gestures
 * and events run, and later the visible canvases are painted into one draw list and flushed. A
 * world canvas is flushed by itself through a camera, while the others wait for a last flush in
 * pixels, with the overlay painted after them. The list and its glyph atlas sit in one surface,
 * which drawing makes when there is none and shutting down drops.
 */
#include "Platform/Widgets/Widgets.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Input/Gestures.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasWalk.h"
#include "Platform/Widgets/Drawing/GlyphAtlas.h"
#include "Platform/Widgets/Drawing/Painter.h"
#include "Platform/Widgets/Overlay.h"
#include "Platform/Widgets/Selectable.h"

namespace Widgets {
namespace {

struct Surface {
    DrawList List;
    GlyphAtlas Atlas;
};

std::unique_ptr<Surface> surface;  // made by the first draw

Colour GetControlTint(const Graphic& graphic) {
    const Ref<Selectable> control = graphic.GetComponentInParent<Selectable>();
    return control && control->GetTintedGraphic() == graphic ? control->GetTint() : Colour::White;
}

void PaintCanvas(const Canvas& canvas) {
    Painter painter(surface->List, surface->Atlas);
    WalkCanvas(canvas, [&](const PlacedWidget& widget) {
        if (widget.Opacity <= 0 || widget.ToScreen.GetScale() <= 0) return;
        painter.ToScreen = widget.ToScreen;
        painter.Clip = widget.Clip;
        for (const Ref<Graphic>& graphic : widget.Object->GetComponents<Graphic>()) {
            if (!graphic->IsEnabled()) continue;
            // A control's tint reaches the one graphic it names, and other graphics below it get
            // plain white. At opacity 0.5 such a graphic is painted with white at alpha 0.5.
            painter.Tint = GetControlTint(*graphic) * Colour::White.WithAlpha(widget.Opacity);
            graphic->Paint(painter, widget.Area);
        }
    });
}

void DrawWorldCanvas(const Canvas& canvas, const Canvas& root) {
    const Ref<Camera> camera = root.WorldCamera ? root.WorldCamera : Camera::GetMain();
    if (!camera) return;
    PaintCanvas(canvas);
    // Flushed before another canvas is painted, since this matrix holds for this root alone.
    surface->List.Flush(camera->GetViewProjection() * root.GetObject().GetWorldMatrix(), surface->Atlas);
}

}  // namespace

void BeginFrame() {
    Input::BeginFrame();
    WidgetRect::RefreshLayout();
    Overlay::Clear();
    Gestures::Update();
    EventSystem::Update();
}

void Draw() {
    if (!surface) surface = std::make_unique<Surface>();
    surface->Atlas.BeginFrame();
    WidgetRect::RefreshLayout();
    // World canvases come first in the list.
    for (const Ref<Canvas>& canvas : Canvas::GetVisible()) {
        const Canvas& root = *WidgetRect::Of(*canvas).GetRootCanvas();
        // The order matters: a screen canvas painted before a world one would still be in the
        // list, and would go out with the camera's matrix.
        root.Space == CanvasSpace::World ? DrawWorldCanvas(*canvas, root) : PaintCanvas(*canvas);
    }
    Painter overlayPainter(surface->List, surface->Atlas);
    Overlay::Paint(overlayPainter);
    surface->List.Flush(glm::ortho(0.f, Screen::GetSize().x, 0.f, Screen::GetSize().y), surface->Atlas);
}

void Shutdown() {
    surface.reset();
    Overlay::Clear();
    EventSystem::Reset();
    Input::Reset();
}

}  // namespace Widgets
