#pragma once

#include <functional>

#include "Platform/Widgets/WidgetRect.h"

// One widget as it stands on the screen, with all that it takes over from its ancestors.
struct PlacedWidget {
    SceneObject* Object = nullptr;
    Rect Area;  // local
    Affine2 ToScreen;
    std::optional<Rect> Clip;  // pixels
    float Opacity = 1;
    bool TakesRaycasts = true;

    Rect GetVisibleRect() const;
    bool Contains(Vector2 pixel) const;
};

// Visits the active widgets of one canvas from back to front, leaving out inner canvases and rows that are scrolled
// out of sight. The visitor must not change the hierarchy.
void WalkCanvas(const Canvas& canvas, const std::function<void(const PlacedWidget&)>& visit);
