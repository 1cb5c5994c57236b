/*
 * Turns the text, lists and maps of a DataNode into typed values. What does not fit is reported
 * through the node, so the error carries its file and line. Compound values hand their items to
 * readers with the same builder and owner, which "@" references need. Records go through their
 * field table, whose codecs call back into these methods, and a reference can load further
 * templates and assets on the way.
 */
#include "Platform/Content/FieldReader.h"

#include <algorithm>

#include "Common/Version.h"
#include "Math/Bounds.h"
#include "Math/Rect.h"
#include "Platform/Content/AssetStore.h"
#include "Platform/Content/Content.h"
#include "Platform/Content/TemplateBuilder.h"
#include "Platform/Text/Strings.h"

namespace {

template <class T>
T ParsedOrFail(const std::optional<T>& parsed, const DataNode& node, std::string_view expected) {
    if (!parsed) node.Fail(Format("\"{0}\" is not {1}", node.Text, expected));
    return *parsed;
}

// A single 2 becomes (2, 2, 2); a list must have exactly one item per axis.
template <class Vector>
void ReadVectorField(const FieldReader& reader, Vector& value) {
    if (reader.GetNode().IsScalar()) {
        reader.Read(value.x);
        value = Vector(value.x);
        return;
    }
    int axis = 0;
    for (const FieldReader& item : reader.GetListItems(Vector::length())) item.Read(value[axis++]);
}

template <class T>
void ReadKeyframesField(const FieldReader& reader, Keyframes<T>& value) {
    const bool timed = reader.GetNode().IsMap();
    const std::vector<FieldReader> items = timed ? reader.GetMapItems() : reader.GetListItems();
    value.Keys.assign(items.size(), {});
    for (size_t i = 0; i < items.size(); ++i) {
        auto& key = value.Keys[i];
        // Without times the keys are spread evenly: three get 0, 0.5 and 1. The max keeps a lone
        // key from dividing by zero and gives it 0.
        key.Time = static_cast<float>(i) / static_cast<float>(std::max<size_t>(items.size() - 1, 1));
        // The reader only refers to the node, so the temporary key node has to be used within this
        // statement.
        if (timed) FieldReader(items[i].KeyAsNode()).Read(key.Time);
        items[i].Read(key.Value);
        if (i > 0 && key.Time < value.Keys[i - 1].Time) items[i].GetNode().Fail("the times must rise");
    }
}

}  // namespace

const std::string& FieldReader::GetText() const {
    if (!node.IsScalar()) node.Fail(Format("{0} takes a single value", node.Key.empty() ? "this" : node.Key));
    return node.Text;
}

std::vector<FieldReader> FieldReader::GetListItems() const {
    // A map is a lone value too, so a list of records can be written as one record. Null gives an
    // empty list.
    if (!node.IsList() && !node.IsNull()) return {*this};
    std::vector<FieldReader> items;
    for (const DataNode& item : node.Items) items.emplace_back(item, *this);
    return items;
}

std::vector<FieldReader> FieldReader::GetListItems(size_t expectedCount) const {
    std::vector<FieldReader> items = GetListItems();
    if (items.size() != expectedCount) node.Fail(Format("expected a list of {0} values", expectedCount));
    return items;
}

std::vector<FieldReader> FieldReader::GetMapItems() const {
    // Null counts as a map without entries, so a record left blank still gets its required fields
    // checked.
    if (!node.IsMap() && !node.IsNull()) node.Fail("expected a map of names and values");
    std::vector<FieldReader> items;
    for (const DataNode& item : node.Items) items.emplace_back(item, *this);
    return items;
}

DataNode FieldReader::KeyAsNode() const { return {DataNode::Kind::Scalar, {}, node.Key, {}, node.File, node.Line}; }

void FieldReader::Read(bool& value) const {
    if (GetText() != "true" && GetText() != "false") node.Fail(Format("\"{0}\" is neither true nor false", node.Text));
    value = node.Text == "true";
}

void FieldReader::Read(float& value) const { value = ParsedOrFail(Strings::ParseFloat(GetText()), node, "a number"); }
void FieldReader::Read(double& value) const { value = ParsedOrFail(Strings::ParseDouble(GetText()), node, "a number"); }
void FieldReader::Read(std::string& value) const { value = IsNull() ? "" : GetText(); }
void FieldReader::Read(Vector2& value) const { ReadVectorField(*this, value); }
void FieldReader::Read(Vector3& value) const { ReadVectorField(*this, value); }
void FieldReader::Read(Vector4& value) const { ReadVectorField(*this, value); }
void FieldReader::Read(Curve& value) const { ReadKeyframesField(*this, value); }
void FieldReader::Read(Gradient& value) const { ReadKeyframesField(*this, value); }

void FieldReader::Read(Quaternion& value) const {
    Vector3 angles;
    Read(angles);
    value = Euler(angles);
}

void FieldReader::Read(Colour& value) const {
    if (node.IsList()) {
        // Starts at 1, which stays as the alpha when only three values are given.
        Vector4 channels(1);
        int channel = 0;
        for (const FieldReader& item : GetListItems(node.Items.size() == 3 ? 3 : 4)) item.Read(channels[channel++]);
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (const DataNode* named = DataNode::FromFile("Colours.yaml").Find(GetText())) {
        FieldReader(*named).Read(value);
    } else {
        value = ParsedOrFail(Colour::Parse(node.Text), node, "a colour");
    }
}

void FieldReader::Read(Rect& value) const {
    Vector4 numbers;
    Read(numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void FieldReader::Read(Bounds& value) const {
    const std::vector<FieldReader> items = GetListItems(2);
    items[0].Read(value.Centre);
    items[1].Read(value.Extents);
}

void FieldReader::Read(LayerMask& value) const {
    value = {};
    for (const FieldReader& item : GetListItems())
        value = value | (item.GetText() == "Everything" ? LayerMask::Everything() : LayerMask::Of(item.ReadLayer()));
}

void FieldReader::Read(Version& value) const {
    const std::vector<std::string> parts = Strings::Split(GetText(), '.');
    // Any count of parts but three gives nullopt, so parts[index] is never read past the end and
    // "2.0" fails as a whole.
    const auto part = [&](size_t index) {
        return ParsedOrFail(parts.size() == 3 ? Strings::ParseInt(parts[index]) : std::nullopt, node, "a version");
    };
    value = {part(0), part(1), part(2)};
}

void FieldReader::Read(DateTime& value) const {
    const std::optional<DateTime> day = DateTime::Parse(GetText(), "yyyy-MM-dd");
    value = ParsedOrFail(day ? day : DateTime::Parse(node.Text, "yyyy-MM-dd HH:mm:ss"), node, "a date");
}

int64_t FieldReader::ReadInteger(int64_t min, uint64_t max) const {
    const int64_t value = ParsedOrFail(Strings::ParseInt64(GetText()), node, "a whole number");
    // The upper limit is unsigned to hold the top of uint64_t. Only positive values are cast,
    // since a negative one would turn into a huge number. For a uint8_t the limits are 0 and 255,
    // so -1 and 256 both fail.
    if (value < min || (value > 0 && static_cast<uint64_t>(value) > max))
        node.Fail(Format("{0} is out of range", value));
    return value;
}

// Flags are joined with OR: names worth 1 and 4 give 5, a lone name its own value, null 0. A name
// is tried before a number.
int64_t FieldReader::ReadEnum(const EnumTable* names) const {
    int64_t bits = 0;
    for (const FieldReader& item : GetListItems()) {
        const std::optional<int64_t> named = names ? names->Find(item.GetText()) : std::nullopt;
        bits |= ParsedOrFail(named ? named : Strings::ParseInt64(item.GetText()), item.node,
                             names ? Format("a {0}", names->GetTypeName()) : "a number (its enum has no ENUM_NAMES)");
    }
    return bits;
}

int FieldReader::ReadLayer() const { return ParsedOrFail(Layers::Find(GetText()), node, "a layer"); }

// Fields that the node does not name keep the value they had. The required ones are checked after
// the whole map is read, so a value set beforehand satisfies them too.
void FieldReader::ReadRecord(const RecordType& type, void* record) const {
    const auto valueOf = [record](const FieldInfo& field) { return static_cast<std::byte*>(record) + field.Offset; };
    for (const FieldReader& item : GetMapItems()) {
        const FieldInfo* field = type.FindField(item.node.Key);
        if (!field) item.node.Fail(Format("{0} has no field \"{1}\"", type.Name, item.node.Key));
        field->Type->Read(item, valueOf(*field));
    }
    for (const FieldInfo& field : type.Fields)
        if (field.Required && !field.Type->IsSet(valueOf(field)))
            node.Fail(Format("{0} needs its field {1}", type.Name, field.Name));
}

SceneObject& FieldReader::FindObject(std::string_view reference) const {
    if (reference.starts_with('@')) {
        if (!builder) node.Fail("only a template can refer to its objects");
        return builder->Resolve(reference.substr(1), node, *owner);
    }
    // "Path/Of/Template" is its root, and "Path/Of/Template@Child" an object inside it.
    const size_t at = reference.find('@');
    // Without an "@" `at` is npos and substr takes the whole text. The template is built here if
    // it has not been yet.
    Ref<SceneObject> found = Content::LoadTemplate(reference.substr(0, at));
    if (found && at != reference.npos) found = found->FindDescendant(reference.substr(at + 1));
    if (!found) node.Fail(Format("there is no template \"{0}\"", reference));
    return *found;
}

AnyRef FieldReader::ReadObjectRef() const { return Ref(FindObject(GetText())); }

// "@Name:Laser" asks for a Laser among several components that would fit, and "@Name:Laser#2" for the second.
AnyRef FieldReader::ReadComponentRef(const ComponentKind& type) const {
    const std::vector<std::string> parts = Strings::Split(GetText(), ':');
    const std::string kind = parts.size() > 1 ? parts[1] : std::string(type.Name);
    // Without a kind after the colon the field's own type is wanted. An unknown kind gives null,
    // so nothing matches and the Fail below is reached.
    const ComponentKind* wanted = parts.size() > 1 ? ComponentKind::Find(WithoutOrdinal(kind)) : &type;
    // "Laser#2" leaves "2". Without a "#" npos + 1 is 0, the whole name is no number, and the
    // ordinal is 1.
    int ordinal = Strings::ParseInt(kind.substr(kind.find('#') + 1)).value_or(1);

    for (const Ref<Component>& component : FindObject(parts[0]).GetAllComponents()) {
        const ComponentKind& actual = component->GetComponentKind();
        // The count goes down only for a component that passes both type tests, so "#2" skips the
        // first that fits and takes the next.
        if (wanted && actual.IsA(*wanted) && actual.IsA(type) && --ordinal == 0) return component;
    }
    node.Fail(Format("\"{0}\" has no {1}", parts[0], kind));
}

Asset& FieldReader::ReadAsset(const AssetType& type) const {
    // A map describes an asset in place. For a type without a Record it falls through to GetText,
    // which refuses it.
    if (node.IsMap() && type.Record) return AssetStore::Get().Build(node, type);
    Asset* asset = Content::LoadAsset(GetText(), type);
    if (!asset) node.Fail(Format("there is no file \"{0}{1}\"", node.Text, type.Extension));
    return *asset;
}
