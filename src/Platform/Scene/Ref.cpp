#include "Platform/Scene/Ref.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include <cxxabi.h>
#include <sys/mman.h>

namespace {

std::string ReadableTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    return name;
}

}  // namespace

// The table lies in one reservation of address space that it never leaves, so that growing it copies nothing and
// moves no entry under a reader; its memory is given page by page as it is first written. It asks for large pages,
// since the frame reads entries all over it. Slots are handed out in blocks, each block to one group.
// Never destroyed, since objects with static storage release their slots while the program exits.
struct Object::SlotTable {
    static constexpr uint32_t BlockSlots = 512;
    static constexpr std::size_t LargePage = std::size_t{2} << 20;
    static constexpr int GroupCount = 4;

    struct Group {
        std::vector<uint32_t> Free;  // taken last in, first out
        uint32_t Next = 0, End = 0;  // what is left of its newest block
    };

    Slot* Entries = nullptr;
    std::size_t Capacity = 0;
    Group Groups[GroupCount];
    std::vector<uint8_t> BlockGroups;  // the group of each block handed out so far
    uint32_t LastGeneration = 0;

    static inline Slot Unused{nullptr, 0};

    SlotTable() {
        // Less where the address space is limited.
        for (Capacity = std::size_t{1} << 27; Capacity >= std::size_t{1} << 17; Capacity /= 2) {
            void* reserved = mmap(nullptr, Capacity * sizeof(Slot) + LargePage, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (reserved == MAP_FAILED) continue;
            const std::uintptr_t aligned =
                (reinterpret_cast<std::uintptr_t>(reserved) + LargePage - 1) & ~(LargePage - 1);
            madvise(reinterpret_cast<void*>(aligned), Capacity * sizeof(Slot), MADV_HUGEPAGE);  // a hint only
            Entries = reinterpret_cast<Slot*>(aligned);
            slots = Entries;
            return;
        }
        throw std::bad_alloc();
    }

    static SlotTable& Get() {
        static auto* table = new SlotTable;
        return *table;
    }

    uint32_t Take(SlotGroup group) {
        Group& from = Groups[static_cast<int>(group)];
        if (!from.Free.empty()) {
            const uint32_t slot = from.Free.back();
            from.Free.pop_back();
            return slot;
        }
        if (from.Next == from.End) {
            const std::size_t block = BlockGroups.size();
            if ((block + 1) * BlockSlots > Capacity) throw std::length_error("Too many objects for the slot table");
            BlockGroups.push_back(static_cast<uint8_t>(group));
            from.Next = static_cast<uint32_t>(block * BlockSlots) + (block == 0 ? 1 : 0);  // slot 0 stays unused
            from.End = static_cast<uint32_t>((block + 1) * BlockSlots);
        }
        return from.Next++;
    }

    void Give(uint32_t slot) { Groups[BlockGroups[slot / BlockSlots]].Free.push_back(slot); }
};

constinit Object::Slot* Object::slots = &SlotTable::Unused;

MissingReference::MissingReference(const std::type_info& pointerType)
    : std::runtime_error("Followed a missing or destroyed " + ReadableTypeName(pointerType)) {}

void MissingReference::Throw(const std::type_info& pointerType) { throw MissingReference(pointerType); }

Object::Object(SlotGroup group) {
    SlotTable& table = SlotTable::Get();
    slot = table.Take(group);
    generation = ++table.LastGeneration;
    table.Entries[slot] = {this, generation};
}

Object::~Object() { ExpireRefs(); }

void Object::ExpireRefs() {
    SlotTable& table = SlotTable::Get();
    if (table.Entries[slot].Generation != generation) return;
    table.Entries[slot] = SlotTable::Unused;
    table.Give(slot);
}

std::string Object::GetDebugName() const { return ReadableTypeName(typeid(*this)); }
