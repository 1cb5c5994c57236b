#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Math/Quaternion.h"
#include "Platform/Content/Asset.h"
#include "Platform/Rendering/Bitmap.h"
#include "Platform/Rendering/Gl/VertexArray.h"

class Material;

// A corner of a model's triangles, with its normal, texture coordinate and painted colour.
struct Vertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Pixel Paint{255, 255, 255, 255};

    static std::span<const VertexAttribute> GetLayout();
};

// A named place on a model, such as a nozzle or a gun mount.
struct MeshMarker {
    std::string Name;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1, 1, 1};
};

// Triangles and what goes with them. Front faces are clockwise.
struct MeshData {
    // A run of indices drawn with one material.
    struct Part {
        std::string Node;  // the model's node that it came from
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
        std::shared_ptr<Material> material;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Part> Parts;  // none means one part of everything, with no material
    std::vector<MeshMarker> Markers;
};

// A model: a binary glTF file, read when first needed, or triangles made in code.
class Mesh : public Asset {
public:
    static constexpr std::string_view Extension = ".glb";

    Mesh() = default;
    explicit Mesh(MeshData geometry);

    // A file that cannot be read is logged once and gives an empty model.
    const MeshData& GetData() const;
    float GetRadius() const;  // about its origin
    // Those named the prefix and a number ("Thruster0"), in the file's order.
    std::vector<MeshMarker> FindMarkers(std::string_view prefix) const;

    // The roughest version in which nothing larger than this share of its radius is lost. Only files have rough ones.
    const Mesh& GetSimplified(float dispensableDetail) const;

    void SetVertexColours(std::span<const Colour> colours);  // one for each vertex

    VertexArray& GetVertexArray() const;  // needs a window

private:
    static constexpr std::array<float, 2> RoughDetails{1 / 4.f, 1 / 10.f};

    void Adopt(MeshData geometry) const;

    mutable std::optional<MeshData> data;
    mutable float radius = 0;
    mutable VertexArray vertexArray;
    mutable std::array<std::unique_ptr<Mesh>, RoughDetails.size()> roughVersions;
};
