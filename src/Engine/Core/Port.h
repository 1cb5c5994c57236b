#pragma once

#include "Platform/Scene/Ref.h"

// Where the engine reaches something that it declares and a layer above it implements: the interface shows what the
// engine reports through these, and the engine never includes the interface's headers. The application provides each
// implementation when it builds the interface. A world that runs without one (the tools, most tests) finds none, so
// every caller tests the Ref and carries on without it.
//
//     if (Ref<INotices> notices = Port<INotices>::Get())
//         notices->Show(text);
template <class Interface>
class Port {
public:
    static Ref<Interface> Get() { return Slot(); }
    static void Provide(Ref<Interface> implementation) { Slot() = implementation; }

private:
    static Ref<Interface>& Slot() {
        static Ref<Interface> implementation;
        return implementation;
    }
};
