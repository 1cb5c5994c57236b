#pragma once

#include "Platform/Widgets/WidgetRect.h"

class Painter;

// Something that is drawn in its object's rectangle. An object may have several; later ones lie on top.
class Graphic : public Component {
    COMPONENT(Graphic, Component)

public:
    const ::Colour& GetColour() const { return Colour; }
    void SetColour(const ::Colour& value) { Colour = value; }
    float GetAlpha() const { return Colour.a; }
    void SetAlpha(float value) { Colour.a = value; }
    // A target stops pointers, even when it is transparent. A control is one without being told.
    bool IsRaycastTarget() const { return RaycastTarget; }
    WidgetRect& GetWidgetRect() const { return WidgetRect::Of(*this); }

    // The room that the content asks for
    virtual float MeasureWidth() const { return 0; }
    virtual float MeasureHeight(float /*width*/) const { return 0; }
    virtual void Paint(Painter& /*painter*/, const Rect& /*area*/) const {}

protected:
    void OnEnabled() override { WidgetRect::InvalidateLayout(); }
    void OnDisabled() override { WidgetRect::InvalidateLayout(); }

    ::Colour Colour{1, 1, 1, 1};
    bool RaycastTarget = false;
};
