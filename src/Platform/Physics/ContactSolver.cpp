/*
 * Runs one physics step of Bullet for the colliders it is given and hands back new velocities,
 * displacements and contacts. Solve gathers the colliders into participants, one for each body or
 * bodiless collider, then enters them into the world, steps it, reads the contacts and takes
 * everything out again. Bullet works in the coordinates of the space's frame, so velocities are
 * turned on the way in, and results are turned back to world axes on the way out. Participants are
 * recycled through a pool, whose first `taken` entries belong to the current step.
 */
#include "Platform/Physics/ContactSolver.h"

#include <algorithm>
#include <cstring>

#include "Platform/Physics/PhysicsWorld.h"

namespace {

// Between our vectors and Bullet's.
btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

std::unique_ptr<btCollisionShape> MakeBulletShape(const PlacedShape& shape) {
    if (shape.IsSphere()) return std::make_unique<btSphereShape>(shape.Radius);
    // Bullet's capsule height leaves out the round caps: a radius of 1 and a HalfExtents.z of 2
    // give a height of 4 and a capsule 6 long.
    if (shape.Radius > 0) return std::make_unique<btCapsuleShapeZ>(shape.Radius, 2 * shape.HalfExtents.z);
    return std::make_unique<btBoxShape>(ToBullet(shape.HalfExtents));
}

btTransform BulletPose(Vector3 position, Quaternion rotation = {}) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

}  // namespace

// Bullet's world starts with a gravity of its own, which it would give to each dynamic body added.
ContactSolver::ContactSolver() { world.setGravity({0, 0, 0}); }

bool ContactSolver::ShapeSize::operator==(const ShapeSize& other) const {
    // Bit for bit, a NaN equals itself and does not have its shape remade on each step; 0 and -0
    // differ, which costs only a remake.
    return std::memcmp(&Radius, &other.Radius, sizeof(float)) == 0 &&
           std::memcmp(&HalfExtents, &other.HalfExtents, sizeof(Vector3)) == 0;
}

void ContactSolver::Solve(PhysicsWorld& space, const std::vector<Ref<Collider>>& colliders, Result& result) {
    const SceneObject* frame = space.GetFrame();
    const Quaternion toWorld = frame ? frame->GetRotation() : Quaternion();

    taken = 0;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Rigidbody> body = collider->GetBody();
        const PlacedShape& shape = space.ShapeOf(*collider);
        // Colliders of one body share its key and so one compound, which keeps them from colliding
        // with each other.
        Participant& participant = Take(body ? AnyRef(body) : AnyRef(collider));
        participant.Body = body;
        participant.Origin = shape.Centre;
        if (body) {
            const Vector3 position = body->GetObject().GetPosition();
            participant.Origin = frame ? frame->InverseTransformPoint(position) : position;
        }
        // Must stay paired with AddShape: a collider's place in this list is its child index in
        // the compound, by which CollectContacts finds it.
        participant.Colliders.push_back(collider);
        AddShape(participant, shape);
    }
    const auto stepped = participants.begin() + static_cast<std::ptrdiff_t>(taken);
    // The solver's result depends on the order in which bodies enter, so this makes it independent
    // of the order of `colliders`. Only the pointers are sorted; the participants stay where they
    // are in memory.
    std::sort(participants.begin(), stepped, [](const auto& a, const auto& b) { return a->Key < b->Key; });
    for (auto it = participants.begin(); it != stepped; ++it) Enter(**it, Inverse(toWorld));

    // With no substeps allowed, Bullet advances once by exactly this time, instead of cutting it
    // into fixed steps and carrying a remainder over.
    world.stepSimulation(Time::PhysicsStep, 0);
    // Has to come before the bodies are removed, since removal also drops their contact manifolds.
    CollectContacts(frame, result);

    for (auto it = participants.begin(); it != stepped; ++it) {
        Participant& participant = **it;
        btRigidBody& moved = *participant.BulletBody;
        // A mass of zero makes a body static to Bullet, and Enter gives that to whatever lacks a
        // body or is kinematic, so Body is set past this test.
        if (!moved.isStaticObject()) {
            Rigidbody& body = *participant.Body;
            body.SetVelocity(toWorld * FromBullet(moved.getLinearVelocity()));
            body.SetAngularVelocity(toWorld * FromBullet(moved.getAngularVelocity()));
            result.Displacements[body] = toWorld * (FromBullet(moved.getCenterOfMassPosition()) - participant.Origin) *
                                         body.GetFreedom(BodyConstraints::FreezePositionX);
        }
        world.removeRigidBody(&moved);
    }
    // Bullet resets its trees and counters only once no object is left, hence after the loop.
    broadphase.resetPool(&dispatcher);
}

// The participant of `key` this step: found among those taken already, or a waiting one made as good as new.
ContactSolver::Participant& ContactSolver::Take(AnyRef key) {
    for (size_t i = 0; i < taken; ++i)
        if (participants[i]->Key == key) return *participants[i];
    if (taken == participants.size()) participants.push_back(std::make_unique<Participant>());
    Participant& participant = *participants[taken++];
    participant.Key = key;
    // Shapes and ShapeSizes are left alone, even if the participant served another key before:
    // AddShape checks each size before using a shape again.
    participant.Body = {};
    participant.Origin = {};
    participant.VelocityBefore = {};
    participant.Colliders.clear();
    while (participant.Compound.getNumChildShapes() > 0)
        participant.Compound.removeChildShapeByIndex(participant.Compound.getNumChildShapes() - 1);
    // Adding a child only widens the compound's bounds and removing one does not shrink them, so
    // the old extent would linger.
    participant.Compound.recalculateLocalAabb();
    return participant;
}

// The shape of the participant's next collider; the one made for that place on the step before serves again when it
// was made from the very same size.
void ContactSolver::AddShape(Participant& participant, const PlacedShape& shape) {
    const size_t index = participant.Compound.getNumChildShapes();
    const ShapeSize size{shape.Radius, shape.HalfExtents};
    if (index == participant.Shapes.size()) {
        participant.Shapes.push_back(MakeBulletShape(shape));
        participant.ShapeSizes.push_back(size);
    } else if (!(participant.ShapeSizes[index] == size)) {
        // The old shape can be destroyed here because Take has already emptied the compound that
        // pointed to it.
        participant.Shapes[index] = MakeBulletShape(shape);
        participant.ShapeSizes[index] = size;
    }
    // Relative to the origin: a centre at x = 12 with an origin at x = 10 puts the child at x = 2.
    participant.Compound.addChildShape(BulletPose(shape.Centre - participant.Origin, shape.Rotation),
                                       participant.Shapes[index].get());
}

void ContactSolver::Enter(Participant& participant, Quaternion toSpace) {
    const Ref<Rigidbody> body = participant.Body;
    const bool isDynamic = body && !body->IsKinematic;
    participant.BulletBody.emplace(isDynamic ? body->Mass : 0, nullptr, &participant.Compound,
                                   ToBullet(Vector3(isDynamic ? body->GetInertia() : 0)));
    btRigidBody& entered = *participant.BulletBody;
    // The body enters unturned, as the children's poses already hold the shapes' rotations; its
    // inertia is the same about each axis, so its own rotation does not matter to it.
    entered.setCenterOfMassTransform(BulletPose(participant.Origin));
    entered.setUserPointer(&participant);
    entered.setFriction(body ? body->Friction : Rigidbody::DefaultFriction);
    if (isDynamic) {
        participant.VelocityBefore = body->GetVelocity();
        entered.setLinearVelocity(ToBullet(toSpace * body->GetVelocity()));
        entered.setAngularVelocity(ToBullet(toSpace * body->GetAngularVelocity()));
        entered.setLinearFactor(ToBullet(body->GetFreedom(BodyConstraints::FreezePositionX)));
        entered.setAngularFactor(ToBullet(body->GetFreedom(BodyConstraints::FreezeRotationX)));
    }

    // A compound has one group and one mask, so they are the union over its colliders: layer bits
    // 4 and 8 make a group of 12.
    LayerMask layers, contacts;
    for (const Ref<Collider>& collider : participant.Colliders) {
        layers = layers | LayerMask::Of(collider->GetObject().GetLayer());
        contacts = contacts | Layers::ContactsOf(collider->GetObject().GetLayer());
    }
    world.addRigidBody(&entered, static_cast<int>(layers.Bits), static_cast<int>(contacts.Bits));
}

void ContactSolver::CollectContacts(const SceneObject* frame, Result& result) const {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for a pair that is merely near, and point 0 is read below.
        if (manifold.getNumContacts() == 0) continue;
        const auto& first = *static_cast<const Participant*>(manifold.getBody0()->getUserPointer());
        const auto& second = *static_cast<const Participant*>(manifold.getBody1()->getUserPointer());
        const btManifoldPoint& point = manifold.getContactPoint(0);

        // Point 0 alone names the colliders, the place and the normal, which points from the
        // second towards the first. The velocities are in world axes already, so the frame is not
        // applied to them.
        Collision collision{.Other = second.Colliders.at(point.m_index1),
                            .Point = FromBullet(point.getPositionWorldOnB()),
                            .Normal = FromBullet(point.m_normalWorldOnB),
                            .RelativeVelocity = second.VelocityBefore - first.VelocityBefore};
        if (frame) {
            collision.Point = frame->TransformPoint(collision.Point);
            collision.Normal = frame->TransformDirection(collision.Normal);
        }
        // Follows the turn of the normal, so the sum is in world axes: points with impulses 2 and
        // 3 give 5 times the normal.
        for (int k = 0; k < manifold.getNumContacts(); ++k)
            collision.Impulse += collision.Normal * manifold.getContactPoint(k).getAppliedImpulse();
        result.Contacts.emplace_back(first.Colliders.at(point.m_index0), collision);
    }
}
