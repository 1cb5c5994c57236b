/*
 * Turns pushes and joint pulls into the motion of bodies in fixed steps. Pushes change a body's
 * velocity at once or gather as a rate, which `Accelerate` folds into the velocity; `Move` then
 * advances the simulated pose. The object's local pose is both output and input:
 * `ShowBetweenSteps` records what it writes, and `ResumeFromShownPose` must run before the next
 * step or blend to tell the game's own changes from it.
 */
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>

#include "Platform/Physics/PlacedShape.h"
#include "Platform/Physics/Simulation.h"

namespace {

// A mass of zero divides as this instead, so a force of 1 gives a large but finite 1e6.
constexpr float LightestBody = 1e-6f;

void Push(Vector3 amount, ForceMode mode, float resistance, Vector3& rate, Vector3& rateOfChange) {
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) amount /= std::max(resistance, LightestBody);
    // Tested after the division, so an overflow there is refused too; a NaN added to a velocity
    // would stay through every later step.
    if (!IsFinite(amount)) return Log::Error("A force of {0} was refused", amount);
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? rateOfChange : rate) += amount;
}

}  // namespace

DESCRIBE(Rigidbody) {
    schema.Fields(FIELD(Mass), FIELD(Drag), FIELD(AngularDrag), FIELD(IsKinematic), FIELD(Constraints));
}

void Rigidbody::OnEnabled() {
    // All three start equal, so the first resume finds no shift unless the object has been moved
    // since.
    previous = current = shown = {GetObject().GetLocalPosition(), GetObject().GetLocalRotation()};
    poseParent = GetObject().GetParent();
    Simulation::Get().Add(*this);
    Collider::RejoinBelow(GetObject());
}

void Rigidbody::OnDisabled() {
    Simulation::Get().Remove(*this);
    // Walks a copy, so the loop holds even if joining changes the body's own list.
    for (const Ref<Collider>& collider : std::vector(colliders)) collider->Join();
}

void Rigidbody::SetVelocity(Vector3 value) { velocity = IsFinite(value) ? value : Vector3(); }
void Rigidbody::SetAngularVelocity(Vector3 value) { angularVelocity = IsFinite(value) ? value : Vector3(); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!IsKinematic) Push(force, mode, Mass, velocity, acceleration);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!IsKinematic) Push(torque, mode, GetInertia(), angularVelocity, angularAcceleration);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(GetObject().TransformDirection(localForce), mode);
}

// That of a solid ball as large as its largest collider.
float Rigidbody::GetInertia() const {
    float radius = 0;
    for (const Ref<Collider>& collider : colliders) {
        const PlacedShape shape = PlacedShape::Of(*collider, nullptr);
        radius = std::max(radius, Length(shape.HalfExtents) + shape.Radius);
    }
    // Two fifths of mass times radius squared: mass 2 and radius 3 give 7.2. Without colliders the
    // mass stands in, which keeps torque usable.
    return radius > 0 ? 0.4f * Mass * radius * radius : Mass;
}

Vector3 Rigidbody::GetFreedom(BodyConstraints frozenX) const {
    const auto isFree = [&](int axis) {
        // Relies on the flags of one kind being consecutive bits: `FreezePositionX` (1) shifted by
        // 2 is `FreezePositionZ` (4).
        return (ValueOf(Constraints) & ValueOf(frozenX) << axis) == 0 && !IsKinematic;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

void Rigidbody::Accelerate() {
    constexpr float dt = Time::PhysicsStep;
    // Dividing, rather than subtracting a share, keeps strong drag from reversing the motion. The
    // exchange empties the gathered rate, so each push counts for one step.
    velocity = (velocity + std::exchange(acceleration, {}) * dt) / (1 + Drag * dt);
    angularVelocity = (angularVelocity + std::exchange(angularAcceleration, {}) * dt) / (1 + AngularDrag * dt);
    velocity *= GetFreedom(BodyConstraints::FreezePositionX);
    angularVelocity *= GetFreedom(BodyConstraints::FreezeRotationX);
}

void Rigidbody::Move(Vector3 displacement) {
    const Quaternion toParent = poseParent ? Inverse(poseParent->GetRotation()) : Quaternion();
    previous = current;
    // Poses are local, so a world displacement of 6 under an unrotated parent of scale 2 adds 3.
    current.Position += toParent * displacement / (poseParent ? poseParent->GetScale() : Vector3(1));
    if (const float rate = Length(angularVelocity); rate > 0) {
        const Quaternion turn = AngleAxis(rate * Time::PhysicsStep * RadToDeg, toParent * angularVelocity / rate);
        current.Rotation = Normalized(turn * current.Rotation);
    }
    ShowBetweenSteps(1);
}

// Takes over whatever the game has done to the object since it was last shown.
void Rigidbody::ResumeFromShownPose() {
    constexpr float LargestNudge = 1;
    const Pose actual{GetObject().GetLocalPosition(), GetObject().GetLocalRotation()};
    const bool hasNewParent = std::exchange(poseParent, GetObject().GetParent()) != GetObject().GetParent();
    const Vector3 shift = actual.Position - shown.Position;
    // With previous at 0, current at 2 and 1.5 shown, an object found at 1.8 shifts them to 0.3
    // and 2.3; found at 5, both become 5.
    if (hasNewParent || !(Length(shift) <= LargestNudge)) {
        previous.Position = current.Position = actual.Position;
    } else {
        // A nudge keeps the lead that the simulation has over what is shown.
        previous.Position += shift;
        current.Position += shift;
    }
    if (hasNewParent || actual.Rotation != shown.Rotation) previous.Rotation = current.Rotation = actual.Rotation;
    shown = actual;
}

void Rigidbody::ShowBetweenSteps(float fraction) {
    shown = current;
    if (fraction < 1) {
        shown.Position = Lerp(previous.Position, current.Position, fraction);
        if (previous.Rotation != current.Rotation) shown.Rotation = Lerp(previous.Rotation, current.Rotation, fraction);
    }
    GetObject().SetLocalPosition(shown.Position);
    GetObject().SetLocalRotation(shown.Rotation);
}

DESCRIBE(Joint) { schema.Fields(FIELD(ConnectedBody), FIELD(MaxDistance), FIELD(BreakForce)); }

void Joint::OnPhysicsStep() {
    constexpr float StretchMendedPerStep = 0.2f;
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    if (!body || !ConnectedBody) return;

    const Vector3 offset = ConnectedBody->GetObject().GetPosition() - GetObject().GetPosition();
    const float stretch = Length(offset) - MaxDistance;
    const float mobility =
        (body->IsKinematic ? 0 : 1 / body->Mass) + (ConnectedBody->IsKinematic ? 0 : 1 / ConnectedBody->Mass);
    // Slack joints never push, and two kinematic bodies would leave nothing to divide by.
    if (stretch <= 0 || mobility == 0) return;

    const Vector3 direction = Normalized(offset);
    const float parting = Dot(ConnectedBody->GetVelocity() - body->GetVelocity(), direction);
    // Cancels the parting speed and mends a fifth of the stretch per step; bodies already closing
    // faster get no impulse.
    const float impulse = std::max(parting + stretch * StretchMendedPerStep / Time::PhysicsStep, 0.f) / mobility;
    if (const float force = impulse / Time::PhysicsStep; force > BreakForce) {
        GetObject().SendAction("OnJointBreak", force);
        return DestroyImmediate(*this);
    }
    // Impulses alter velocities at once, so another joint handled later in the step sees them.
    body->AddForce(direction * impulse, ForceMode::Impulse);
    ConnectedBody->AddForce(-direction * impulse, ForceMode::Impulse);
}
