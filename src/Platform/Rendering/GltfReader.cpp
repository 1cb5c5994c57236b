/*
 * Loads a binary glTF file and flattens its default scene into one MeshData. ReadGltf parses the
 * file and hands the model to GltfImporter, which first builds the materials, so that parts can
 * refer to them by index, and then walks the nodes from the scene's roots. Each node's transform
 * is combined with its parent's and baked into the vertices, so the result needs no hierarchy.
 * GltfArray stands between the importer and the raw buffers: it checks an accessor's extent once,
 * on construction. Malformed input ends the import with a std::runtime_error.
 */
#include "Platform/Rendering/GltfReader.h"

#include <cstring>
#include <filesystem>

#include <tiny_gltf.h>

#include "Platform/Content/Content.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Texture.h"

namespace {

constexpr int DeepestGltfNode = 32;  // a hierarchy deeper than this is taken to be a cycle

template <class T>
const T& GltfItem(const std::vector<T>& items, int index) {
    // An index that glTF leaves out arrives from the parser as -1, so this test also catches a
    // missing reference where one is required.
    if (index < 0 || std::cmp_greater_equal(index, items.size())) throw std::runtime_error("an index is out of range");
    return items[index];
}

// Components that the list does not supply keep those of `value`. A node with no rotation, for
// example, has an empty list and so gets the fallback (0, 0, 0, 1), which is no turn.
Vector4 GltfVector(const std::vector<double>& numbers, Vector4 value) {
    for (int i = 0; i < 4 && std::cmp_less(i, numbers.size()); ++i) value[i] = static_cast<float>(numbers[i]);
    return value;
}

// The elements of one accessor, checked against its buffer.
class GltfArray {
public:
    // Holds references and a pointer into the model, so the model must outlive it and its buffers
    // must not change.
    GltfArray(const tinygltf::Model& model, int index) : accessor(GltfItem(model.accessors, index)) {
        const tinygltf::BufferView& view = GltfItem(model.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = GltfItem(model.buffers, view.buffer).data;
        // The stride is the view's own if it has one, otherwise the size of one element. An
        // invalid layout gives -1.
        const int byteStride = accessor.ByteStride(view);
        if (byteStride <= 0) throw std::runtime_error("an accessor has no valid layout");

        stride = byteStride;
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        components = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Limiting the count to the buffer's size keeps the product below from growing out of
        // bounds, and a count of zero is refused because count - 1 would wrap. The last element
        // needs its components but no full stride: 3 elements of 12 bytes at stride 32 end 76
        // bytes after the start.
        const bool fits = start <= buffer.size() && accessor.count > 0 && accessor.count <= buffer.size() &&
                          start + (accessor.count - 1) * stride + components * componentSize <= buffer.size();
        if (!fits) throw std::runtime_error("an accessor runs past its buffer");
        bytes = buffer.data() + start;
    }

    std::size_t GetCount() const { return accessor.count; }

    // Copies the component's raw bits into the low bytes, leaving the rest zero, so one and two
    // byte indices widen without a sign. It does not check `element`; callers stay below GetCount.
    std::uint32_t GetInteger(std::size_t element, int component = 0) const {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes + element * stride + component * componentSize,
                    std::min(componentSize, sizeof value));
        return value;
    }

    // Integers count as fractions of their range. A missing fourth component is 1.
    Vector4 GetVector(std::size_t element) const {
        Vector4 value(0, 0, 0, 1);
        const bool isFloat = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        // An accessor of three components leaves w at 1, so a colour without alpha is opaque. An
        // integer byte of 51 becomes 51 / 255 = 0.2.
        for (int i = 0; i < std::min(components, 4); ++i) {
            const std::uint32_t bits = GetInteger(element, i);
            value[i] =
                isFloat ? std::bit_cast<float>(bits) : static_cast<float>(bits) / (componentSize == 1 ? 255 : 65535);
        }
        return value;
    }

private:
    const tinygltf::Accessor& accessor;
    const unsigned char* bytes = nullptr;
    std::size_t stride = 0;
    std::size_t componentSize = 0;
    int components = 0;
};

class GltfImporter {
public:
    GltfImporter(const tinygltf::Model& model, const std::string& resourcePath)
        : model(model), folder(std::filesystem::path(resourcePath).parent_path()) {}

    // Can be called once, since it moves the mesh out. A file that names no default scene gives
    // -1, which is taken as the first scene.
    MeshData Import() {
        for (const tinygltf::Material& material : model.materials) materials.push_back(MakeMaterial(material));
        for (int root : GltfItem(model.scenes, std::max(model.defaultScene, 0)).nodes) AddNode(root, {}, 0);
        return std::move(mesh);
    }

private:
    // Works depth first, passing the combined transform down by reference. The roots have depth 0,
    // and the limit stops a node that is its own descendant from recursing without end.
    void AddNode(int index, const MeshMarker& parent, int depth) {
        if (depth > DeepestGltfNode) throw std::runtime_error("its nodes form a cycle");
        const tinygltf::Node& node = GltfItem(model.nodes, index);
        const Vector4 turn = GltfVector(node.rotation, {0, 0, 0, 1});
        // Scale applies first, then rotation, then translation. Under an unrotated parent at (10,
        // 0, 0) with scale 2, a child at (1, 0, 0) lands at (12, 0, 0). glTF stores a quaternion's
        // w last, while the constructor takes it first.
        const MeshMarker place{
            node.name, parent.Position + parent.Rotation * (parent.Scale * Vector3(GltfVector(node.translation, {}))),
            parent.Rotation * Quaternion(turn.w, turn.x, turn.y, turn.z),
            parent.Scale * Vector3(GltfVector(node.scale, Vector4(1)))};

        // Such a node may still have children with meshes, so the walk goes on below it either
        // way.
        if (node.mesh < 0) {
            mesh.Markers.push_back(place);
        } else {
            for (const tinygltf::Primitive& part : GltfItem(model.meshes, node.mesh).primitives) AddPart(part, place);
        }
        for (int child : node.children) AddNode(child, place, depth + 1);
    }

    void AddPart(const tinygltf::Primitive& primitive, const MeshMarker& place) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("a mesh is not made of triangles");
        // Must be taken before AddVertices, because a primitive counts its indices from its own
        // first vertex. With 100 vertices already present, its index 5 becomes 105.
        const std::size_t firstVertex = mesh.Vertices.size();
        AddVertices(primitive, place);

        const GltfArray indices(model, primitive.indices);
        // Recorded before the indices are appended, so that the present size is the part's first
        // index. Parts from one node share its name.
        mesh.Parts.push_back({place.Name, mesh.Indices.size(), indices.GetCount(),
                              primitive.material < 0 ? nullptr : GltfItem(materials, primitive.material)});
        for (std::size_t i = 0; i < indices.GetCount(); ++i) {
            const std::size_t vertex = firstVertex + indices.GetInteger(i);
            // This primitive's vertices are the last in the mesh, so comparing with the total size
            // is enough to catch an index beyond them.
            if (vertex >= mesh.Vertices.size()) throw std::runtime_error("a triangle names a missing vertex");
            mesh.Indices.push_back(static_cast<std::uint32_t>(vertex));
        }
    }

    void AddVertices(const tinygltf::Primitive& primitive, const MeshMarker& place) {
        const std::optional<GltfArray> positions = FindAttribute(primitive, "POSITION");
        if (!positions) throw std::runtime_error("a mesh has no positions");
        // Passing the number of positions makes sure that the loop below can read each attribute
        // at the same element.
        const std::optional<GltfArray> normals = FindAttribute(primitive, "NORMAL", positions->GetCount());
        const std::optional<GltfArray> uvs = FindAttribute(primitive, "TEXCOORD_0", positions->GetCount());
        const std::optional<GltfArray> colours = FindAttribute(primitive, "COLOR_0", positions->GetCount());

        const glm::mat3 turn = glm::mat3_cast(place.Rotation);
        for (std::size_t i = 0; i < positions->GetCount(); ++i) {
            // Attributes that the primitive lacks keep the vertex's defaults, such as white paint.
            Vertex& vertex = mesh.Vertices.emplace_back();
            vertex.Position = place.Position + turn * (place.Scale * Vector3(positions->GetVector(i)));
            if (normals) vertex.Normal = turn * Vector3(normals->GetVector(i));
            if (uvs) vertex.Uv = Vector2(uvs->GetVector(i));
            if (colours) vertex.Paint = Pixel::From(ToColour(colours->GetVector(i)));
        }
    }

    // An absent attribute gives nullopt, whereas one that is present but too short or out of
    // bounds throws.
    std::optional<GltfArray> FindAttribute(const tinygltf::Primitive& primitive, const std::string& name,
                                           std::size_t leastCount = 0) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::nullopt;
        GltfArray values(model, found->second);
        if (values.GetCount() < leastCount) throw std::runtime_error(name + " is shorter than POSITION");
        return values;
    }

    std::shared_ptr<Material> MakeMaterial(const tinygltf::Material& source) const {
        const tinygltf::PbrMetallicRoughness& finish = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->Shader = source.extensions.contains("KHR_materials_unlit") ? Shading::Unlit : Shading::Lit;
        // Surfaces with an alpha mode other than BLEND, including MASK, are drawn opaque.
        material->Blend = source.alphaMode == "BLEND" ? BlendMode::Alpha : BlendMode::Opaque;
        material->Tint = ToColour(GltfVector(finish.baseColorFactor, Vector4(1)));
        material->MainTexture = FindTexture(finish.baseColorTexture.index);
        material->Emission = ToColour(GltfVector(source.emissiveFactor, {}));
        material->EmissionMap = FindTexture(source.emissiveTexture.index);
        material->Roughness = static_cast<float>(finish.roughnessFactor);
        material->Metalness = static_cast<float>(finish.metallicFactor);
        material->TwoSided = source.doubleSided;
        // glTF textures wrap by default, while a Material does not, so it is set here. The file's
        // samplers are not consulted.
        material->Repeat = true;
        return material;
    }

    Ref<Texture> FindTexture(int index) const {
        if (index < 0) return {};
        // A glTF texture names its picture indirectly, through an image. A picture packed inside
        // the binary has no uri.
        const std::string& uri = GltfItem(model.images, GltfItem(model.textures, index).source).uri;
        if (uri.empty()) throw std::runtime_error("its pictures must be files of their own");
        // Resource names have no extension and use forward slashes. For a model "Models/ship", the
        // uri "../Textures/hull.png" becomes "Textures/hull".
        return Content::Require<Texture>((folder / uri).lexically_normal().replace_extension().generic_string());
    }

    static Colour ToColour(Vector4 value) { return {value.x, value.y, value.z, value.w}; }

    // Owned by ReadGltf, where it lives until the import has finished.
    const tinygltf::Model& model;
    std::filesystem::path folder;
    std::vector<std::shared_ptr<Material>> materials;
    MeshData mesh;
};

}  // namespace

MeshData ReadGltf(const std::string& file, const std::string& resourcePath) {
    tinygltf::TinyGLTF parser;
    // Pictures are assets of their own, shared between models.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromFile(&model, &error, &warning, file)) throw std::runtime_error(error);
    return GltfImporter(model, resourcePath).Import();
}
