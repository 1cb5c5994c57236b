#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/Pipeline/View.h"

// A point of a ribbon, a strip drawn through its points facing the camera: its width and colour there.
struct RibbonPoint {
    Vector3 Position;
    float Width;
    Colour Paint;
    float U;  // the texture coordinate along the ribbon
};

// What renderers want drawn in one view. It is filled, drawn and emptied within one camera's turn, during which no
// asset can go away.
class RenderQueue {
public:
    static constexpr Vector4 WholeTexture{1, 1, 0, 0};  // tiling, then offset

    struct MeshLook {
        const Material* Override = nullptr;
        Colour Tint = Colour::White;
        Vector4 UvTransform = WholeTexture;
        std::string_view Node = {};
        bool Translucent = false;
        float SeeThrough = 0;  // as the renderer's
    };

    // One copy of a mesh, as the vertex shader takes it.
    struct Instance {
        Vector4 PlacementRows[3];
        Colour Tint;
        Vector4 UvTransform;

        static std::span<const VertexAttribute> GetLayout();
    };

    // A part of a mesh, or a run of quads when `mesh` is null.
    struct Item {
        const Material* material;
        const Mesh* mesh;
        std::size_t First;  // the part's first index, or the first quad
        std::size_t Count;
        std::size_t InstanceIndex;
        float Depth;
        bool Ghost;        // a solid model drawn translucent, of which only the nearest surface shows
        float SeeThrough;  // the share of its strength at which it is drawn where it is hidden; 0 not at all

        BlendMode GetBlend() const { return Ghost ? BlendMode::Alpha : material->Blend; }
    };

    void Begin(const View& newView);
    const View& GetView() const { return view; }

    // Leaves out a mesh that is out of sight.
    void AddMesh(const Mesh& mesh, const Matrix4& placement, const MeshLook& look);
    void AddRibbon(const Material& material, std::span<const RibbonPoint> points);
    // Quads added from now on have this material, and are sorted as one thing at this place.
    void BeginShapes(const Material& material, Vector3 place, float seeThrough = 0);
    void AddQuad(Vector3 centre, Vector3 halfWidth, Vector3 halfHeight, Colour colour, Vector4 uv = WholeTexture);

    // Solid things by material and mesh, then blended things from far to near, then glowing things by material.
    void Sort();
    const std::vector<Item>& GetItems() const { return items; }
    const Instance& GetInstance(const Item& item) const { return instances[item.InstanceIndex]; }
    const std::vector<Vertex>& GetQuadCorners() const { return quadCorners; }

private:
    void AddCorners(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    View view;
    std::vector<Item> items;
    std::vector<Instance> instances;
    std::vector<Vertex> quadCorners;
};
