/*
 * Supplies a model's triangles and what is derived from them, each made on first request and then
 * kept. Geometry enters through Adopt, whether it comes from a file or from code, which also fixes
 * the radius. Rough versions and the vertex array are built from that data, so GetData has to come
 * first.
 */
#include "Platform/Rendering/Mesh.h"

#include <algorithm>

#include "Platform/Rendering/GltfReader.h"
#include "Platform/Rendering/MeshSimplifier.h"
#include "Platform/Text/Log.h"

std::span<const VertexAttribute> Vertex::GetLayout() {
    static const VertexAttribute layout[] = {
        {0, 3, offsetof(Vertex, Position)},
        {1, 3, offsetof(Vertex, Normal)},
        {2, 2, offsetof(Vertex, Uv)},
        {3, 4, offsetof(Vertex, Paint), VertexAttribute::Type::NormalisedByte},
    };
    return layout;
}

Mesh::Mesh(MeshData geometry) { Adopt(std::move(geometry)); }

const MeshData& Mesh::GetData() const {
    if (data) return *data;
    try {
        Adopt(ReadGltf(GetFile(), GetPath()));
    } catch (const std::runtime_error& failure) {
        Log::Error("Cannot read the model {0}: {1}", GetPath(), failure.what());
        // Empty data counts as loaded, which stops later calls from trying the file again.
        data.emplace();
    }
    return *data;
}

float Mesh::GetRadius() const {
    GetData();
    return radius;
}

std::vector<MeshMarker> Mesh::FindMarkers(std::string_view prefix) const {
    std::vector<MeshMarker> found;
    for (const MeshMarker& marker : GetData().Markers) {
        // The search finds nothing when a name is shorter than the prefix, so this test alone
        // would accept it; starts_with turns it away.
        const bool numbered = marker.Name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
        if (marker.Name.starts_with(prefix) && numbered) found.push_back(marker);
    }
    return found;
}

const Mesh& Mesh::GetSimplified(float dispensableDetail) const {
    // GetRadius also loads the data that is dereferenced below. A zero radius would make cells of
    // no size.
    if (GetFile().empty() || GetRadius() == 0) return *this;
    for (std::size_t level = 0; level < RoughDetails.size(); ++level) {
        // Details run from roughest to finest. An allowance of 0.15 skips 0.25 and takes 0.1; one
        // below 0.1 gets the full model.
        if (RoughDetails[level] > dispensableDetail) continue;
        std::unique_ptr<Mesh>& rough = roughVersions[level];
        if (!rough) rough = std::make_unique<Mesh>(SimplifyMesh(*data, radius * RoughDetails[level]));
        return *rough;
    }
    return *this;
}

void Mesh::SetVertexColours(std::span<const Colour> colours) {
    if (colours.size() != GetData().Vertices.size())
        throw std::invalid_argument("One colour is needed for each vertex");
    for (std::size_t i = 0; i < colours.size(); ++i) data->Vertices[i].Paint = Pixel::From(colours[i]);
    // Dropped so that the next GetVertexArray uploads the new colours.
    vertexArray = {};
}

VertexArray& Mesh::GetVertexArray() const {
    if (!vertexArray) {
        vertexArray = VertexArray(Vertex::GetLayout(), sizeof(Vertex), VertexArray::Usage::Static);
        vertexArray.Upload(std::as_bytes(std::span(GetData().Vertices)), GetData().Indices);
    }
    return vertexArray;
}

void Mesh::Adopt(MeshData geometry) const {
    if (geometry.Parts.empty()) geometry.Parts.push_back({"", 0, geometry.Indices.size(), nullptr});
    for (const Vertex& vertex : geometry.Vertices) radius = std::max(radius, Length(vertex.Position));
    data = std::move(geometry);
}
