#pragma once

#include <memory>

#include "Platform/Scene/Ref.h"

// An item of a list with its type taken off: an object or a shared record. Entries are equal when they are the very
// same thing.
class ListEntry {
public:
    ListEntry() = default;
    ListEntry(const AnyRef& ref) : object(ref) {}
    template <class Record>
    ListEntry(const std::shared_ptr<Record>& shared) : record(shared) {}

    explicit operator bool() const { return record || object != AnyRef(); }
    bool IsDestroyed() const { return object.IsDestroyed(); }
    bool operator==(const ListEntry&) const = default;

    template <class Handle>
    Handle As() const {
        if constexpr (std::is_base_of_v<AnyRef, Handle>) {
            Handle ref;
            static_cast<AnyRef&>(ref) = object;
            return ref;
        } else {
            return std::static_pointer_cast<typename Handle::element_type>(std::const_pointer_cast<void>(record));
        }
    }

private:
    AnyRef object;
    std::shared_ptr<const void> record;
};
