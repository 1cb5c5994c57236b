/*
 * Subscribes on creation to the assigned world's Initialised event and runs CustomSetup when it
 * fires; without a world nothing is subscribed.
 */
#include "Engine/Scenario/TutorialShipControls.h"

#include "Engine/Scenario/WorldBase.h"
#include "Engine/Triggers/EngineActions.h"

DESCRIBE(TutorialShipControls) { schema.Fields(FIELD(ShowSteeringMessage), FIELD(ThrottleMessage), FIELD(World)); }

void TutorialShipControls::OnCreated() {
    if (World) World->Initialised.Subscribe(*this, [this](WorldBase&) { CustomSetup(); });
}
