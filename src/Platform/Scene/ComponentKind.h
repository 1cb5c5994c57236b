#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class Component;
class FieldReader;
struct ActionArgument;

// One field that content can set and that copying carries over.
struct FieldInfo {
    struct Codec {
        void (*Read)(const FieldReader& reader, void* value);
        void (*Copy)(void* to, const void* from);
        void (*Remap)(void* value);
        bool (*IsSet)(const void* value);
    };

    std::string_view Name;
    size_t Offset;
    const Codec* Type;
    bool Required;
};

// One operation that content and SendAction can call by name.
struct ActionInfo {
    std::string_view Name;
    void (*Call)(Component& component, const ActionArgument& argument);
};

// What a class told its Schema, together with what its bases told theirs.
struct RecordType {
    std::string_view Name;
    std::vector<FieldInfo> Fields;
    std::vector<ActionInfo> Actions;

    const FieldInfo* FindField(std::string_view name) const;
    const ActionInfo* FindAction(std::string_view name) const;
};

// A kind of component. Each registers itself through DESCRIBE.
struct ComponentKind : RecordType {
    enum Hook : uint8_t { PhysicsStep, Update, LateUpdate, HookCount };

    const ComponentKind* Base = nullptr;
    Component* (*Create)() = nullptr;  // null for an abstract class
    bool Overrides[HookCount] = {};
    bool OverridesStarted = false;

    bool IsA(const ComponentKind& other) const;

    static const ComponentKind* Find(std::string_view name);
    static bool Register(std::string_view name, const ComponentKind& (*type)());
};
