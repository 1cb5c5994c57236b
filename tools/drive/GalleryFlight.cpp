/*
 * Pushes its object's rigid body forward and sets its turn at each physics step, doing nothing
 * without a body.
 */
#include "drive/GalleryFlight.h"

#include "Platform/Physics/Rigidbody.h"

DESCRIBE(GalleryFlight) { schema.Fields(FIELD(Thrust), FIELD(TurnRate)); }

void GalleryFlight::OnStarted() { body = GetObject().GetComponent<Rigidbody>(); }

void GalleryFlight::OnPhysicsStep() {
    if (!body) return;
    body->AddRelativeForce({0, 0, Thrust});
    body->SetAngularVelocity({0, TurnRate * DegToRad, 0});
}
