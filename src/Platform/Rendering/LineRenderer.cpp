/*
 * Turns lines and trails into ribbon points for the render queue. A line spaces its width, colour
 * and texture by the index of each point; a trail takes them from the age of each point. The
 * trail's late update records and expires points, and Submit reads them without changing them.
 */
#include "Platform/Rendering/LineRenderer.h"

#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Pipeline/RenderQueue.h"

DESCRIBE(LineRenderer) {
    schema.Fields(FIELD(Positions), FIELD(UseWorldSpace), FIELD(StartWidth), FIELD(EndWidth), FIELD(StartColour),
                  FIELD(EndColour));
}

void LineRenderer::Submit(RenderQueue& list) const {
    if (!material || Positions.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Vector3& position : Positions) {
        // The ribbon's size is the index of the point about to be added, so three positions give
        // 0, 0.5 and 1. Having at least two keeps the divisor above zero.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(Positions.size() - 1);
        ribbon.push_back({UseWorldSpace ? position : GetObject().TransformPoint(position),
                          Lerp(StartWidth, EndWidth, along), Lerp(StartColour, EndColour, along) * Tint,
                          along * TextureTiling.x + TextureOffset.x});
    }
    list.AddRibbon(*material, ribbon);
}

DESCRIBE(TrailRenderer) { schema.Fields(FIELD(Lifetime), FIELD(MinVertexDistance), FIELD(Width), FIELD(Colours)); }

void TrailRenderer::Submit(RenderQueue& list) const {
    if (!material || points.empty()) return;
    const float scale = GetObject().GetScale().x;
    std::vector<RibbonPoint> ribbon;
    const auto add = [&](Vector3 position, double time) {
        // Clamped because the expired point that is kept at the tail can be older than Lifetime.
        const float age = Clamp01(static_cast<float>(Time::PreciseNow() - time) / Lifetime);
        ribbon.push_back({position, Width.Evaluate(age) * scale, Colours.Evaluate(age) * Tint, age});
    };
    const Vector3 head = GetObject().GetPosition();
    // Points are recorded at intervals, so this joins the ribbon to the object's present position,
    // unless the newest point is already there.
    if (head != points.front().Position) add(head, Time::PreciseNow());
    for (const Point& point : points) add(point.Position, point.Time);
    list.AddRibbon(*material, ribbon);
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::PreciseNow();
    // The first expired point stays, so that the tail fades out instead of shortening in jumps.
    while (points.size() > 1 && now - points[points.size() - 2].Time > Lifetime) points.pop_back();

    const Vector3 position = GetObject().GetPosition();
    if (points.empty() || Distance(position, points.front().Position) >= MinVertexDistance) {
        points.push_front({position, now});
    }
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    // Otherwise enabling the trail elsewhere would draw a ribbon from the old place to the new.
    Clear();
}
