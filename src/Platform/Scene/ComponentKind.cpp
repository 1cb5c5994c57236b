/*
 * Keeps a map from names to the functions that return component kinds, and answers lookups of
 * kinds, fields and actions by name. Register stores only the function, so a kind may be built as
 * late as the first Find that asks for it.
 */
#include "Platform/Scene/ComponentKind.h"

#include <map>

namespace {

auto& RegisteredComponentKinds() {
    // Local to the function, so that it exists before the first Register, which DESCRIBE calls
    // during static initialisation.
    static std::map<std::string_view, const ComponentKind& (*)()> types;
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

bool ComponentKind::IsA(const ComponentKind& other) const {
    // Kinds are compared by address, and a kind counts as itself.
    for (const ComponentKind* type = this; type; type = type->Base)
        if (type == &other) return true;
    return false;
}

const ComponentKind* ComponentKind::Find(std::string_view name) {
    const auto found = RegisteredComponentKinds().find(name);
    return found == RegisteredComponentKinds().end() ? nullptr : &found->second();
}

bool ComponentKind::Register(std::string_view name, const ComponentKind& (*type)()) {
    // For a name already taken, the first entry stays and the result is false.
    return RegisteredComponentKinds().emplace(name, type).second;
}
