/*
 * Builds the object tree and then fills it, with the blueprints map tying the two passes together.
 * Create records which blueprint made each object, and ReadFields walks the finished tree and
 * looks that blueprint up again. Resolve uses the same map to find the objects that paths name, so
 * it needs the whole tree to exist first.
 */
#include "Platform/Content/TemplateBuilder.h"

#include <algorithm>

SceneObject& TemplateBuilder::Create(const Blueprint& blueprint, SceneObject* parent) {
    SceneObject& object = *new SceneObject(std::string(WithoutOrdinal(blueprint.Name)), parent, true);
    blueprints[&object] = &blueprint;
    try {
        for (const DataNode& component : blueprint.Components) {
            const ComponentKind& type = *ComponentKind::Find(WithoutOrdinal(component.Key));
            if (!type.Create) component.Fail(Format("{0} is abstract", type.Name));
            // ReadFields pairs components with blueprint entries by index, so they must be
            // attached in blueprint order.
            object.AttachComponent(type);
        }
        for (const Blueprint& child : blueprint.Children) Create(child, &object);
    } catch (const ContentError&) {
        // Each level of the recursion destroys its own object and rethrows, so a failure deep down
        // removes the tree up to the root.
        DestroyImmediate(object);
        throw;
    }
    return object;
}

void TemplateBuilder::ReadFields(SceneObject& object) {
    const Blueprint& blueprint = *blueprints.at(&object);
    for (const DataNode& property : blueprint.Properties) ReadProperty(property, object);
    for (size_t i = 0; i < blueprint.Components.size(); ++i)
        ReadComponent(blueprint.Components[i], *object.components[i]);
    for (const Ref<SceneObject>& child : object.children) ReadFields(*child);
}

void TemplateBuilder::ReadProperty(const DataNode& property, SceneObject& object) const {
    const FieldReader reader(property);
    if (property.Key == "position") reader.Read(object.localPosition);
    if (property.Key == "rotation") reader.Read(object.localRotation);
    if (property.Key == "scale") reader.Read(object.localScale);
    if (property.Key == "active") reader.Read(object.activeSelf);
    if (property.Key == "layer") object.layer = reader.ReadLayer();
}

void TemplateBuilder::ReadComponent(const DataNode& fields, Component& component) const {
    if (const DataNode* enabled = fields.Find("enabled")) {
        FieldReader(*enabled).Read(component.hookState.Enabled);
        DataNode others = fields;
        // The pointer's offset within the original items is also the index in the copy: a third
        // item gives 2. The recursive call then reads the rest without this key.
        others.Items.erase(others.Items.begin() + (enabled - fields.Items.data()));
        return ReadComponent(others, component);
    }
    FieldReader(fields, this, &component.GetObject()).ReadRecord(component.GetComponentKind(), &component);
}

SceneObject& TemplateBuilder::Resolve(std::string_view path, const DataNode& node, SceneObject& owner) const {
    // Climbs from the owner to the nearest object that is a root of the node's file, or to the top
    // of the tree.
    SceneObject* scope = &owner;
    while (scope->parent && std::ranges::count(blueprints.at(scope)->RootOf, node.File) == 0) scope = scope->parent;
    if (path.empty() || path == ".") return *scope;

    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* found = FindNearest(*scope, name, node.File);
    // FindNearest starts at the children, so the scope itself is tried last. For "Arm/Hand/Ring",
    // "Arm" is searched for here and "Hand/Ring" is left to FindChild.
    if (!found && scope->name == name) found = scope;
    if (found && slash != path.npos) found = found->FindChild(path.substr(slash + 1)).Get();
    if (!found) node.Fail(Format("there is no object \"{0}\" in this file", path));
    return *found;
}

// Breadth first, and an object that the file itself names wins over one that it only inherits.
SceneObject* TemplateBuilder::FindNearest(SceneObject& scope, std::string_view name, std::string_view file) const {
    SceneObject* inherited = nullptr;
    std::vector<Ref<SceneObject>> queue = scope.children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        const Blueprint& blueprint = *blueprints.at(&object);
        if (blueprint.Name == name) {
            if (blueprint.DeclaredIn == file) return &object;
            if (!inherited) inherited = &object;
        }
        // Growing the queue may move its elements, hence the loop by index and the reference to
        // the object instead of its slot.
        queue.insert(queue.end(), object.children.begin(), object.children.end());
    }
    return inherited;
}
