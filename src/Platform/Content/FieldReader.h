#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Math/Curve.h"
#include "Math/Gradient.h"
#include "Math/Quaternion.h"
#include "Platform/Content/Asset.h"
#include "Platform/Content/DataNode.h"
#include "Platform/Scene/ComponentKind.h"

class DateTime;
class EnumTable;
class SceneObject;
class TemplateBuilder;
struct Bounds;
struct LayerMask;
struct Rect;
struct Version;

// How to make one kind of asset.
struct AssetType {
    std::string_view Extension;
    Asset* (*Create)();
    const RecordType& (*Record)();  // null unless it is filled from YAML

    template <class T>
    static const AssetType& Of() {
        static const AssetType type{T::Extension, []() -> Asset* { return new T(); }, RecordOf<T>()};
        return type;
    }

private:
    template <class T>
    static constexpr auto RecordOf() -> const RecordType& (*)() {
        if constexpr (requires { T::StaticType(); })
            return T::StaticType;
        else
            return nullptr;
    }
};

// Turns one node of a content file into a field's value. What does not fit throws a ContentError with its line.
class FieldReader {
public:
    // "@Name" references are looked up from `owner` in the template that `builder` is building.
    explicit FieldReader(const DataNode& node, const TemplateBuilder* builder = nullptr, SceneObject* owner = nullptr)
        : node(node), builder(builder), owner(owner) {}
    FieldReader(const DataNode& node, const FieldReader& context) : FieldReader(node, context.builder, context.owner) {}

    const DataNode& GetNode() const { return node; }
    bool IsNull() const { return node.IsNull(); }
    const std::string& GetText() const;
    std::vector<FieldReader> GetListItems() const;  // a lone value counts as a list of one
    std::vector<FieldReader> GetListItems(size_t expectedCount) const;
    std::vector<FieldReader> GetMapItems() const;
    DataNode KeyAsNode() const;

    void Read(bool& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vector2& value) const;  // [x, y], or one number for all
    void Read(Vector3& value) const;
    void Read(Vector4& value) const;
    void Read(Quaternion& value) const;  // Euler angles
    void Read(Colour& value) const;      // "#rrggbb", "#rrggbbaa", [r, g, b, a] or a name from Colours.yaml
    void Read(Rect& value) const;        // [x, y, width, height]
    void Read(Bounds& value) const;      // [centre, extents]
    void Read(Curve& value) const;
    void Read(Gradient& value) const;
    void Read(LayerMask& value) const;
    void Read(Version& value) const;   // "2.0.52"
    void Read(DateTime& value) const;  // "2236-03-14" or "2236-03-14 08:00:00"
    int64_t ReadInteger(int64_t min, uint64_t max) const;
    int64_t ReadEnum(const EnumTable* names) const;  // a name, a number, or a list of flags
    int ReadLayer() const;
    void ReadRecord(const RecordType& type, void* record) const;

    // "@Name" or the path of a template for objects and components; a path for assets.
    template <class T>
    void ReadRef(Ref<T>& value) const {
        AnyRef& target = value;
        if (IsNull())
            target = {};
        else if constexpr (std::is_base_of_v<Asset, T>)
            target = AnyRef(&ReadAsset(AssetType::Of<T>()));
        else if constexpr (std::is_same_v<T, SceneObject>)
            target = ReadObjectRef();
        else
            target = ReadComponentRef(T::StaticType());
    }
    SceneObject& FindObject(std::string_view reference) const;

private:
    Asset& ReadAsset(const AssetType& type) const;
    AnyRef ReadObjectRef() const;
    AnyRef ReadComponentRef(const ComponentKind& type) const;

    const DataNode& node;
    const TemplateBuilder* builder;
    SceneObject* owner;
};
