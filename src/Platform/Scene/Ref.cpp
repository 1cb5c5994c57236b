#include "Platform/Scene/Ref.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>

namespace {

std::string ReadableTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    return name;
}

}  // namespace

// Never destroyed, since objects with static storage release their slots while the program exits.
struct Object::SlotTable {
    std::vector<Slot> Slots{Unused};
    std::vector<uint32_t> Free;
    uint32_t LastGeneration = 0;

    static inline Slot Unused{nullptr, 0};
    static SlotTable& Get() {
        static auto* table = new SlotTable;
        return *table;
    }
};

constinit Object::Slot* Object::slots = &SlotTable::Unused;

MissingReference::MissingReference(const std::type_info& pointerType)
    : std::runtime_error("Followed a missing or destroyed " + ReadableTypeName(pointerType)) {}

void MissingReference::Throw(const std::type_info& pointerType) { throw MissingReference(pointerType); }

Object::Object() {
    SlotTable& table = SlotTable::Get();
    if (table.Free.empty()) {
        slot = static_cast<uint32_t>(table.Slots.size());
        table.Slots.emplace_back();
        slots = table.Slots.data();
    } else {
        slot = table.Free.back();
        table.Free.pop_back();
    }
    generation = ++table.LastGeneration;
    slots[slot] = {this, generation};
}

Object::~Object() { ExpireRefs(); }

void Object::ExpireRefs() {
    if (slots[slot].Generation != generation) return;
    slots[slot] = SlotTable::Unused;
    SlotTable::Get().Free.push_back(slot);
}

std::string Object::GetDebugName() const { return ReadableTypeName(typeid(*this)); }
