#pragma once

#include <unordered_map>

#include "Platform/Content/Blueprint.h"
#include "Platform/Scene/Component.h"

// Turns a blueprint into a tree of dormant objects. It does so in two steps, so that templates can refer to each
// other in a ring: first every object and component exists, then their fields are read.
class TemplateBuilder {
public:
    explicit TemplateBuilder(const Blueprint& blueprint) : root(Create(blueprint, nullptr)) {}

    SceneObject& GetRoot() const { return root; }
    void ReadFields() { ReadFields(root); }

    // What "@path" means in a node that belongs to `owner`.
    SceneObject& Resolve(std::string_view path, const DataNode& node, SceneObject& owner) const;

private:
    SceneObject& Create(const Blueprint& blueprint, SceneObject* parent);
    void ReadFields(SceneObject& object);
    void ReadProperty(const DataNode& property, SceneObject& object) const;
    void ReadComponent(const DataNode& fields, Component& component) const;
    SceneObject* FindNearest(SceneObject& scope, std::string_view name, std::string_view file) const;

    std::unordered_map<const SceneObject*, const Blueprint*> blueprints;
    SceneObject& root;
};
