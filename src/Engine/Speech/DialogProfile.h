#pragma once

#include "Platform/Scene/Component.h"

class DialogEvent;

// All the lines of one profile for one occasion.
struct CompiledDialogEventHandler {
    Ref<DialogEvent> dialogEvent;
    std::vector<std::string> Messages;
};

// A way of speaking: the lines that a kind of person has for each occasion.
class DialogProfile : public Component {
    COMPONENT(DialogProfile, Component)

public:
    int UniqueId = -1;

    void Init();
    const CompiledDialogEventHandler* GetDialogEventHandler(Ref<DialogEvent> dialogEvent) const;  // may be null
};
