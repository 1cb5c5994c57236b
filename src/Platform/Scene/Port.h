#pragma once

#include "Platform/Scene/Ref.h"

// Where a module reaches something that it declares and a module above it implements: the engine reaches the
// interface through these, and file transfers reach whatever tells the player of a failure, so neither includes the
// headers of what answers. The application provides each implementation when it builds the interface. A world that
// runs without one (the tools, most tests) finds none, so every caller tests the Ref and carries on without it.
//
//     if (const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get())
//         alerts->ShowInsufficientCreditsMessageBox();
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
