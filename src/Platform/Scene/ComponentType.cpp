/*
 * Looks up component types by name through a map of functions, and fields and actions through the
 * lists of a RecordType. Find calls the stored function on each hit and gives null for an unknown
 * name.
 */
#include "Platform/Scene/ComponentType.h"

#include <map>

namespace {

auto& RegisteredComponentTypes() {
    // Built at the first call, so registering works however early it happens. The keys are views,
    // so the text of each name must outlive the map.
    static std::map<std::string_view, const ComponentType& (*)()> types;
    return types;
}

// Searches from the back, where the most derived class's members are.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name) {
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        if (member->Name == name) return &*member;
    return nullptr;
}

}  // namespace

const FieldInfo* RecordType::FindField(std::string_view name) const { return FindMember(Fields, name); }
const ActionInfo* RecordType::FindAction(std::string_view name) const { return FindMember(Actions, name); }

bool ComponentType::IsA(const ComponentType& other) const {
    // Walks from this type to its root by address, so an equal copy of a description would not
    // match.
    for (const ComponentType* type = this; type; type = type->Base)
        if (type == &other) return true;
    return false;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredComponentTypes().find(name);
    return found == RegisteredComponentTypes().end() ? nullptr : &found->second();
}

bool ComponentType::Register(std::string_view name, const ComponentType& (*type)()) {
    return RegisteredComponentTypes().emplace(name, type).second;
}
