/*
 * Draws a flat ring of bars around a unit and colours each bar by the state of one shield facing.
 * The late update drives everything: it builds the mesh when RecreateMesh asks for it, recolours
 * it when the unit's total shield points have changed, then draws it for that frame. Mesh and
 * colours share one order, four vertices per facing starting at facing 0, so the two loops must
 * stay in step. The component owns the mesh and releases it on rebuild and on destruction.
 */
#include "Engine/FX/ShieldRing.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/Rendering.h"

namespace {
constexpr int CornersPerBar = 4;
constexpr float SideLengthMultiplier = 0.95f;  // leaves a gap between the bars
}  // namespace

DESCRIBE(ShieldRing) {
    schema.Fields(FIELD(unit), REQUIRED(LineMaterial), FIELD(TranslationFromUnit), FIELD(RadiusMultiplier),
                  FIELD(LineThickness), FIELD(BarAlpha));
}

MeshData ShieldRing::CreateRingMesh(float radius, float lineThickness) {
    // The side of a regular polygon whose inner radius is the given radius, less the gap. With
    // bars 60 degrees apart and a radius of 1 it is 2 * tan(30°) * 0.95, about 1.10.
    const float side = 2 * radius * std::tan(EngineKVO::DegreesPerShieldPoint / 2 * DegToRad) * SideLengthMultiplier;
    MeshData ring;
    for (int bar = 0; bar < EngineKVO::UnitShieldPoints; ++bar) {
        const Quaternion facing = Euler(0, static_cast<float>(bar) * EngineKVO::DegreesPerShieldPoint, 0);
        const auto first = static_cast<std::uint32_t>(ring.Vertices.size());
        for (const Vector2& uv : {Vector2(1, 1), Vector2(1, 0), Vector2(0, 1), Vector2(0, 0)}) {
            const Vector3 corner((uv.x - 0.5f) * side, 0, radius + (uv.y - 0.5f) * lineThickness);
            ring.Vertices.push_back({facing * corner, Axis::Up, uv});
        }
        // Two triangles that share the edge between the second and third corner and wind the same
        // way. Bar 1 starts at vertex 4 and so gets 4, 5, 6 and 6, 5, 7.
        ring.Indices.insert(ring.Indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    return ring;
}

void ShieldRing::CreateRingMesh() {
    if (ringMesh) Content::Release(ringMesh);
    ringMesh = Content::MakeAsset<Mesh>(CreateRingMesh(RadiusMultiplier, LineThickness));
    RecreateMesh = false;
    // The new mesh has no colours yet. Forgetting the last total makes the comparison in
    // OnLateUpdate fail, so SetColors runs before the first draw.
    lastTotalShieldPoints = -1;
}

void ShieldRing::FindUnit() { unit = GetComponentInParent<Unit>(); }

void ShieldRing::OnLateUpdate() {
    if (!unit || unit->IsDestroyed() || !unit->IsShieldEnabled()) return;
    if (RecreateMesh) CreateRingMesh();
    if (!ringMesh) return;

    const float total = unit->GetComponents()->shieldComponent->GetCurrentTotalShieldPoints();
    // Stores the new total and compares the old one in a single step, so colours are not uploaded
    // again while the total stands still.
    if (std::exchange(lastTotalShieldPoints, total) != total) SetColors();
    DrawShieldRing();
}

void ShieldRing::OnDestroyed() {
    if (ringMesh) Content::Release(ringMesh);
}

void ShieldRing::SetColors() {
    const ShieldComponent& shield = *unit->GetComponents()->shieldComponent;
    std::vector<Colour> colours;
    for (int facing = 0; facing < EngineKVO::UnitShieldPoints; ++facing) {
        const Colour colour = shield.IsShieldDepleted(facing)
                                  ? Colour::Clear
                                  : EngineKVO::Instance()->GetUnitShieldColor(*unit, facing).WithAlpha(BarAlpha);
        // One copy for each corner, which gives the whole bar a single even colour.
        colours.insert(colours.end(), CornersPerBar, colour);
    }
    ringMesh->SetVertexColours(colours);
}

void ShieldRing::DrawShieldRing() const {
    const SceneObject& hull = unit->GetObject();
    // Only the yaw is taken over, so the ring stays level when the hull pitches or rolls. Its
    // centre still follows the full transform of the hull, while the hull's scale leaves the size
    // of the bars alone.
    const Quaternion heading = Euler(0, hull.GetEulerAngles().y, 0);
    Rendering::DrawMeshOnce(*ringMesh, ComposeMatrix(hull.TransformPoint(TranslationFromUnit), heading, Vector3(1)),
                            *LineMaterial);
}
