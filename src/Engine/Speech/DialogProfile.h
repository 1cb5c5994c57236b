#pragma once

#include <map>

#include "Platform/Scene/Component.h"

class DialogEvent;

// All the lines of one profile for one occasion.
struct CompiledDialogEventHandler {
    Ref<DialogEvent> dialogEvent;
    std::vector<std::string> Messages;
};

// Lines for one occasion, listed in a profile.
struct DialogEventHandlerLegacy {
    RECORD(DialogEventHandlerLegacy);

    Ref<DialogEvent> Event;
    std::vector<std::string> Messages;
};

// Lines for one occasion, on an object of a profile.
class DialogEventHandler : public Component {
    COMPONENT(DialogEventHandler, Component)

public:
    Ref<DialogEvent> Event;
    std::vector<std::string> Messages;
};

// A way of speaking: the lines that a kind of person has for each occasion, merged from its lists and handlers.
class DialogProfile : public Component {
    COMPONENT(DialogProfile, Component)

public:
    int UniqueId = -1;
    std::vector<DialogEventHandlerLegacy> LegacyEventHandlers;

    void Init();  // compiles the lines
    void AddMessages(DialogEvent& dialogEvent, const std::vector<std::string>& messages);
    const CompiledDialogEventHandler* GetDialogEventHandler(Ref<DialogEvent> dialogEvent) const;  // may be null

private:
    std::map<int, CompiledDialogEventHandler> handlerMap;  // by dialog event id
};
