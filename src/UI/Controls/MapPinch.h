#pragma once

#include <memory>
#include <optional>

#include "Math/Vector.h"

class PinchGestureRecognizer;
class WidgetRect;

// Two fingers on a map zoom it, and the point of the map between them stays under them as they move. The map's content
// is a widget anchored in the middle of its view, drawn at a scale and moved to pan.
class MapPinch {
public:
    MapPinch();
    MapPinch(const MapPinch&) = delete;
    MapPinch& operator=(const MapPinch&) = delete;
    ~MapPinch();

    bool IsPinching() const { return isPinching; }
    // The scale that the fingers ask for, while they pinch over the view.
    std::optional<float> GetWantedScale(const WidgetRect& view, const WidgetRect& content, float scale);
    // Puts the point held at the start back between the fingers, at the scale that the map took.
    void PlaceContent(WidgetRect& content, float scale) const;

private:
    std::unique_ptr<PinchGestureRecognizer> gesture;
    bool isPinching = false;
    float startScale = 1;
    float startSpan = 0;  // pixels between the fingers as they came down
    Vector2 heldPoint;    // in the content, at scale 1
    Vector2 focus;        // between the fingers, from the middle of the view
};
