/*
 * Describes the recorder's fields and action by name, and lets a test run its own code inside the
 * update and destroyed hooks.
 */
#include "Platform/Scene/HookRecorder.h"

DESCRIBE_RECORD(HookRecorder::Stop) { schema.Fields(REQUIRED(Place), FIELD(Minutes)); }

DESCRIBE(HookRecorder) {
    schema.Fields(FIELD(Charge), FIELD(Mood), FIELD(Partner), FIELD(Route), FIELD(OnPress)).Actions(ACTION(SetCharge));
}

void HookRecorder::OnUpdate() {
    if (Updated) Updated();
}

void HookRecorder::OnDestroyed() {
    Note("destroyed");
    if (Destroyed) Destroyed();
}
