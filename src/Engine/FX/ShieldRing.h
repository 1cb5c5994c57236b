#pragma once

#include "Platform/Scene/Component.h"

class Material;
class Mesh;
class Unit;

struct MeshData;

// Six bars around a unit, one for each shield facing, coloured by its strength.
class ShieldRing : public Component {
    COMPONENT(ShieldRing, Component)

public:
    Ref<Unit> unit;
    Ref<Material> LineMaterial;
    Vector3 TranslationFromUnit{0, 0, -1.2f};
    float RadiusMultiplier = 1;  // from the centre to the middle of a bar
    float LineThickness = 0.75f;
    float BarAlpha = 0.4f;
    bool RecreateMesh = true;

    static MeshData CreateRingMesh(float radius, float lineThickness);
    void CreateRingMesh();
    Ref<Mesh> GetRingMesh() const { return ringMesh; }
    void FindUnit();

protected:
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    void SetColors();
    void DrawShieldRing() const;

    Ref<Mesh> ringMesh;
    float lastTotalShieldPoints = -1;
};
