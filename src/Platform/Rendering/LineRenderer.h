#pragma once

#include <deque>

#include "Platform/Rendering/Renderer.h"

// A ribbon through points, turned toward the camera. Its texture runs along it once, from the first point.
class LineRenderer : public Renderer {
    COMPONENT(LineRenderer, Renderer)

public:
    std::vector<Vector3> Positions{Vector3(), Vector3()};
    bool UseWorldSpace = true;
    float StartWidth = 1;
    float EndWidth = 1;
    Colour StartColour = Colour::White;
    Colour EndColour = Colour::White;

    void SetPosition(int index, Vector3 position) { Positions.at(index) = position; }
    void Submit(RenderQueue& list) const override;
};

// A ribbon along the path that its object has lately taken. Width and colour run from the head to the oldest end.
class TrailRenderer : public Renderer {
    COMPONENT(TrailRenderer, Renderer)

public:
    float Lifetime = 1;  // scaled seconds
    float MinVertexDistance = 2;
    Curve Width{{0, 1}};
    Gradient Colours{{0, Colour::White}, {1, Colour::White.WithAlpha(0)}};

    void Clear() { points.clear(); }
    void Submit(RenderQueue& list) const override;

protected:
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    struct Point {
        Vector3 Position;
        double Time;
    };

    std::deque<Point> points;  // newest first
};
