/*
 * Merges the lines of a profile into one map keyed by event id and answers look-ups from it. Init
 * fills the map through AddMessages, first from the profile's own list and then from the handlers
 * on its object and children. Until lines have been added, GetDialogEventHandler finds nothing.
 */
#include "Engine/Speech/DialogProfile.h"

#include "Engine/Speech/DialogEvent.h"
#include "Platform/Text/Log.h"

DESCRIBE_RECORD(DialogEventHandlerLegacy) { schema.Fields(FIELD(Event), FIELD(Messages)); }
DESCRIBE(DialogEventHandler) { schema.Fields(FIELD(Event), FIELD(Messages)); }
DESCRIBE(DialogProfile) { schema.Fields(FIELD(UniqueId), FIELD(LegacyEventHandlers)); }

void DialogProfile::Init() {
    // Without this, a second Init would append every line again and so double the lists.
    handlerMap.clear();
    for (const DialogEventHandlerLegacy& handler : LegacyEventHandlers)
        if (handler.Event && !handler.Messages.empty()) AddMessages(*handler.Event, handler.Messages);
    for (const Ref<DialogEventHandler>& handler : GetObject().GetComponentsInChildren<DialogEventHandler>())
        if (handler->Event) AddMessages(*handler->Event, handler->Messages);
}

void DialogProfile::AddMessages(DialogEvent& dialogEvent, const std::vector<std::string>& messages) {
    // A new id gets an empty entry here. Events with the same id share one entry, as do all those
    // left at the default of -1; their lines are joined and the first event stays as the entry's
    // event.
    CompiledDialogEventHandler& compiled = handlerMap[dialogEvent.UniqueId];
    if (!compiled.dialogEvent) compiled.dialogEvent = dialogEvent;
    compiled.Messages.insert(compiled.Messages.end(), messages.begin(), messages.end());
}

const CompiledDialogEventHandler* DialogProfile::GetDialogEventHandler(Ref<DialogEvent> dialogEvent) const {
    if (!dialogEvent) {
        Log::Error("Dialog event is null");
        return nullptr;
    }
    const auto found = handlerMap.find(dialogEvent->UniqueId);
    // The pointer leads into the map, so it must not be kept across an Init, which clears the
    // entries.
    return found == handlerMap.end() ? nullptr : &found->second;
}
