/*
 * Builds blueprints, which describe an object with its components and children, by merging YAML
 * nodes in layers. Define applies a root to an empty blueprint and stores the result by path;
 * OfTemplate does so on first use. Apply takes the template under `from` first, then the children,
 * then the other keys, so each layer lands on the one below. ApplyKey decides what a key means,
 * and an exposed key leads back into ApplyKey, often on a descendant.
 */
#include "Platform/Content/Blueprint.h"

#include <algorithm>
#include <map>

#include "Platform/Content/Content.h"
#include "Platform/Text/Strings.h"

namespace {

// A map leaves its entries in place, so a reference from OfTemplate holds while other templates
// are added.
std::map<std::string, Blueprint> knownBlueprints;
std::vector<std::string> blueprintsUnderWay;

bool IsRemoval(const DataNode& node) { return node.IsScalar() && node.Text == "remove"; }

bool IsPropertyKey(std::string_view key) {
    return key == "position" || key == "rotation" || key == "scale" || key == "layer" || key == "active";
}

DataNode* FindEntry(std::vector<DataNode>& entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &DataNode::Key);
    return found == entries.end() ? nullptr : &*found;
}

void MergeEntry(std::vector<DataNode>& entries, const DataNode& entry) {
    if (DataNode* existing = FindEntry(entries, entry.Key))
        existing->Merge(entry);
    else
        entries.push_back(entry);
}

// {a: {b: value}} for the keys a, b.
DataNode NestUnderKeys(const std::vector<std::string>& keys, DataNode value) {
    value.Key = keys.back();
    // Wraps from the inside out. Each wrapper takes the value's file and line, so a failure points
    // to where the value was written.
    for (auto key = keys.rbegin() + 1; key != keys.rend(); ++key)
        value = {DataNode::Kind::Map, *key, {}, {value}, value.File, value.Line};
    return value;
}

}  // namespace

// "Image#2" becomes "Image"; a name without '#' is kept whole.
std::string_view WithoutOrdinal(std::string_view name) { return name.substr(0, name.find('#')); }

const Blueprint& Blueprint::OfTemplate(const std::string& path) {
    if (!IsDefined(path)) Define(path, DataNode::FromFile(path + ".yaml"));
    return knownBlueprints.at(path);
}

bool Blueprint::IsDefined(const std::string& path) { return knownBlueprints.contains(path); }

void Blueprint::Define(const std::string& path, const DataNode& root) {
    // A template is stored only when finished, so one that leads back to itself arrives here again
    // while still under way.
    if (std::ranges::count(blueprintsUnderWay, path) > 0) root.Fail("the template starts from itself");
    struct UnderWay {
        explicit UnderWay(const std::string& path) { blueprintsUnderWay.push_back(path); }
        // Popping in a destructor also covers a throw; a path left behind would make the next try
        // look like a circle.
        ~UnderWay() { blueprintsUnderWay.pop_back(); }
    } underWay(path);
    knownBlueprints.insert_or_assign(path, FromRoot(path, root));
}

Blueprint Blueprint::FromRoot(const std::string& path, const DataNode& root) {
    Blueprint blueprint;
    // "ui/Button" gives "Button". With no slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    blueprint.Name = path.substr(path.rfind('/') + 1);
    blueprint.Apply(root);
    // Added after Apply, because `from` replaces the whole blueprint. The files of the templates
    // beneath therefore come first in the list.
    blueprint.RootOf.push_back(root.File);
    return blueprint;
}

void Blueprint::Apply(const DataNode& description) {
    if (description.IsNull()) return;
    if (!description.IsMap()) description.Fail("an object is a map of its components");
    // This must precede all other keys, since StartFrom overwrites whatever the blueprint holds.
    if (const DataNode* from = description.Find("from")) StartFrom(*from);
    // Children come first, since exposed keys may lead into them.
    if (const DataNode* children = description.Find("children")) ApplyKey(*children);
    for (const DataNode& entry : description.Items)
        if (entry.Key != "from" && entry.Key != "children") ApplyKey(entry);
}

void Blueprint::ApplyKey(const DataNode& entry) {
    const DataNode* exposed = FindEntry(Exposed, entry.Key);
    // A key can be both exposed and a component's name. The value then decides: a map goes to the
    // component, anything else to the exposed targets.
    const bool namesComponent = ComponentKind::Find(WithoutOrdinal(entry.Key)) != nullptr;
    if (entry.Key == "children") {
        if (!entry.IsMap() && !entry.IsNull()) entry.Fail("children are a map from names to objects");
        for (const DataNode& child : entry.Items) ApplyChild(child);
    } else if (entry.Key == "exposes") {
        for (const DataNode& item : entry.Items) MergeEntry(Exposed, item);
    } else if (IsPropertyKey(entry.Key)) {
        MergeEntry(Properties, entry);
    } else if (exposed && !(namesComponent && entry.IsMap())) {
        // Copied, because applying a target can add to Exposed and move the node that the pointer
        // refers to.
        const DataNode targets = *exposed;
        for (const FieldReader& target : FieldReader(targets).GetListItems()) ApplyExposed(target.GetNode(), entry);
    } else if (namesComponent) {
        ApplyComponent(entry);
    } else {
        entry.Fail(Format("unknown component \"{0}\"", entry.Key));
    }
}

void Blueprint::StartFrom(const DataNode& from) {
    if (!Content::Exists(from.Text)) from.Fail(Format("there is no template \"{0}\"", from.Text));
    // A copy, so changes made here stay out of the stored template. Name and DeclaredIn belong to
    // the place where the object is used, so they survive the replacement.
    Blueprint base = OfTemplate(from.Text);
    base.Name = Name;
    base.DeclaredIn = DeclaredIn;
    *this = std::move(base);
}

void Blueprint::ApplyChild(const DataNode& entry) {
    const size_t slash = entry.Key.rfind('/');
    // A path reaches into existing children: "Panel/Title" changes or adds Title under Panel, and
    // Panel must already be there.
    Blueprint& parent = slash == entry.Key.npos ? *this : Descend(entry.Key.substr(0, slash), entry);
    const std::string name = entry.Key.substr(slash + 1);
    if (IsRemoval(entry)) {
        if (!std::erase_if(parent.Children, [&](const Blueprint& child) { return child.Name == name; }))
            entry.Fail(Format("there is no child \"{0}\" to remove", name));
        return;
    }
    Blueprint* child = parent.FindChild(name);
    if (!child) {
        child = &parent.Children.emplace_back();
        child->Name = name;
        // Set only for a new child, so a later layer that changes it does not count as its
        // declarer.
        child->DeclaredIn = entry.File;
    }
    child->Apply(entry);
}

void Blueprint::ApplyComponent(const DataNode& entry) {
    if (IsRemoval(entry)) {
        // Removing a component that is not there passes quietly, whereas a missing child is an
        // error.
        std::erase_if(Components, [&](const DataNode& component) { return component.Key == entry.Key; });
        return;
    }
    if (!entry.IsMap() && !entry.IsNull()) entry.Fail(Format("{0} takes a map of its fields", entry.Key));

    DataNode fields = entry;
    // A bare key has a null value. As an empty map it still adds the component, with no fields
    // set.
    fields.Type = DataNode::Kind::Map;
    if (const DataNode* replaced = entry.Find("replaces")) {
        DataNode* base = FindEntry(Components, replaced->Text);
        if (!base) replaced->Fail(Format("there is no {0} to replace", replaced->Text));
        // Renaming the entry keeps its fields and its place in the list, ready for the new fields
        // to be merged in.
        base->Key = entry.Key;
        std::erase_if(fields.Items, [](const DataNode& field) { return field.Key == "replaces"; });
    }
    MergeEntry(Components, fields);
}

// The target reads "Child/Grandchild/Component.Field".
void Blueprint::ApplyExposed(const DataNode& target, const DataNode& value) {
    const size_t slash = target.Text.rfind('/');
    Blueprint& owner = slash == target.Text.npos ? *this : Descend(target.Text.substr(0, slash), target);
    // "Panel/Text.Color" with the value red hands {Text: {Color: red}} to Panel. A target without
    // a dot passes the value on under that one key, which Panel may itself expose.
    const DataNode entry = NestUnderKeys(Strings::Split(target.Text.substr(slash + 1), '.'), value);
    // Such a target would come back to the same key without end. "Text.Color" exposed as Text is
    // allowed, since it makes a map.
    if (&owner == this && entry.Key == value.Key && !entry.IsMap()) target.Fail("a key cannot expose itself");
    owner.ApplyKey(entry);
}

Blueprint* Blueprint::FindChild(std::string_view name) {
    // The pointer leads into Children, so it holds only until that list grows or shrinks.
    const auto found = std::ranges::find(Children, name, &Blueprint::Name);
    return found == Children.end() ? nullptr : &*found;
}

Blueprint& Blueprint::Descend(std::string_view path, const DataNode& blame) {
    Blueprint* current = this;
    for (const std::string& name : Strings::Split(path, '/')) {
        current = current->FindChild(name);
        // The failure is reported at the node that wrote the path, with the path in full,
        // whichever step was missing.
        if (!current) blame.Fail(Format("{0} has no child \"{1}\"", Name, path));
    }
    return *current;
}
