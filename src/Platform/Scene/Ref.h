#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Common/RequestLine.h"

// Thrown when a Ref that is none is followed.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::type_info& pointerType);

    // Kept out of line, so that following a Ref stays small enough to inline everywhere.
    [[noreturn, gnu::cold, gnu::noinline]] static void Throw(const std::type_info& pointerType);
};

// Anything that a Ref can point at: scene objects, components, assets, and plain classes that opt in.
class Object {
public:
    Object() : Object(SlotGroup::Common) {}
    Object(const Object&) : Object() {}  // a copy is a new object
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // Unique for the run of the program, and rising in order of creation.
    uint32_t GetInstanceId() const { return generation; }
    // What log lines call it.
    virtual std::string GetDebugName() const;

protected:
    // Where the object's entry in the slot table is taken from, so that the entries that the frame reads lie close
    // together. It follows few of the scene's nodes, so they take theirs apart; the objects that live in sectors,
    // which every search and scan of a sector follows, take theirs from blocks of their own; and so do the parts that
    // the round of ticks follows from each of them in turn, which then lie in the order of that round.
    enum class SlotGroup : uint8_t { Common, SceneNodes, SectorObjects, TickedParts };
    explicit Object(SlotGroup group);

    // Turns every Ref to this object false, ahead of the release of its memory.
    void ExpireRefs();

private:
    friend class AnyRef;
    friend class ObjectCopier;

    struct Slot {
        Object* Target;
        uint32_t Generation;
    };
    struct SlotTable;
    static Slot* slots;  // slot 0 is never used, so that a default Ref finds nothing

    uint32_t slot;
    uint32_t generation;
    Object* copyInProgress = nullptr;
};

// The untyped part of Ref.
class AnyRef {
public:
    constexpr AnyRef() = default;
    explicit AnyRef(const Object* object)
        : slot(object ? object->slot : 0), generation(object ? object->generation : 0) {}

    [[gnu::always_inline]] Object* GetUntyped() const {
        const Object::Slot& entry = Object::slots[slot];
        return entry.Generation == generation ? entry.Target : nullptr;
    }
    [[gnu::always_inline]] explicit operator bool() const { return GetUntyped() != nullptr; }

    // True once the object is gone; false for a Ref that never pointed at one.
    bool IsDestroyed() const { return generation != 0 && !GetUntyped(); }

    // Ask the processor ahead for what following the Ref will read, and change nothing: the entry through which it
    // finds its object, and once that has come, the lines of the object's first `bytes`. A pass over many objects far
    // apart in memory asks for those of the next few while it works on one, so that their waits overlap.
    [[gnu::always_inline]] void RequestEntry() const { RequestLine(&Object::slots[slot]); }
    [[gnu::always_inline]] void RequestObject(std::size_t bytes) const {
        if (const Object* object = GetUntyped()) RequestLines(object, bytes);
    }
    [[gnu::always_inline]] static void RequestLines(const void* start, std::size_t bytes) {
        constexpr std::uintptr_t Line = 64;
        const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) & ~(Line - 1);
        const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(start) + bytes - 1) & ~(Line - 1);
        for (std::uintptr_t line = first; line <= last; line += Line) RequestLine(reinterpret_cast<void*>(line));
    }
    uint32_t GetInstanceId() const { return generation; }

    // Refs compare by identity, and keep theirs after the object is gone. They sort in order of creation.
    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.generation == b.generation; }
    friend auto operator<=>(const AnyRef& a, const AnyRef& b) { return a.generation <=> b.generation; }
    friend bool operator==(const AnyRef& ref, const Object* object) { return ref.GetUntyped() == object; }
    friend bool operator==(const AnyRef& ref, const Object& object) { return ref.GetUntyped() == &object; }

private:
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// The one way to hold an object. It tests false once the object is destroyed, and throws when followed to nothing.
// T may be incomplete wherever the Ref is only stored, copied, compared or tested.
template <class T>
class Ref : public AnyRef {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U, class = decltype(std::declval<const T*&>() = std::declval<U*>())>
    Ref(U* object) : AnyRef(AsObject(object)) {}

    template <class U, class = decltype(std::declval<const T*&>() = std::declval<U*>())>
    Ref(U& object) : AnyRef(AsObject(&object)) {}

    template <class U, class = decltype(std::declval<T*&>() = std::declval<U*>())>
    Ref(const Ref<U>& other) : AnyRef(other) {}

    // Null when none. For use within one expression or scope; never store it.
    [[gnu::always_inline]] T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(GetUntyped());
        else
            return dynamic_cast<T*>(GetUntyped());  // an interface
    }

    [[gnu::always_inline]] T* operator->() const {
        if (T* object = Get()) [[likely]]
            return object;
        MissingReference::Throw(typeid(T*));
    }
    [[gnu::always_inline]] T& operator*() const { return *operator->(); }

    // The same object as a U, or none if it is no U.
    template <class U>
    Ref<U> As() const {
        return Cast<U>(GetUntyped());
    }
    template <class U>
    bool Is() const {
        return Cast<U>(GetUntyped()) != nullptr;
    }

private:
    // Most casts ask an object for its own class, as a sector object for the unit it is, or for a final class, which
    // only an object of that very class is: neither needs the search of the class tree, which costs many times more.
    template <class U>
    static U* Cast(Object* object) {
        if constexpr (requires(Object* base) { static_cast<U*>(base); }) {
            if (!object) return nullptr;
            if (&typeid(*object) == &typeid(U)) return static_cast<U*>(object);
            if constexpr (std::is_final_v<U>) return typeid(*object) == typeid(U) ? static_cast<U*>(object) : nullptr;
        }
        return dynamic_cast<U*>(object);
    }

    template <class U>
    static const Object* AsObject(const U* object) {
        if constexpr (std::is_base_of_v<Object, U>)
            return object;
        else
            return dynamic_cast<const Object*>(object);
    }
};

template <class T>
    requires(!std::is_base_of_v<AnyRef, T> && !std::is_pointer_v<T>)
Ref(T&) -> Ref<std::remove_const_t<T>>;
template <class T>
Ref(T*) -> Ref<std::remove_const_t<T>>;

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return ref.GetInstanceId(); }
};
