#include "Platform/Physics/ContactSolver.h"

#include "Platform/Physics/PhysicsWorld.h"

namespace {

std::unique_ptr<btCollisionShape> MakeBulletShape(const PlacedShape& shape) {
    if (shape.IsSphere()) return std::make_unique<btSphereShape>(shape.Radius);
    if (shape.Radius > 0) return std::make_unique<btCapsuleShapeZ>(shape.Radius, 2 * shape.HalfExtents.z);
    return std::make_unique<btBoxShape>(ToBullet(shape.HalfExtents));
}

btTransform BulletPose(Vector3 position, Quaternion rotation = {}) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

}  // namespace

ContactSolver::ContactSolver() { world.setGravity({0, 0, 0}); }

void ContactSolver::Solve(PhysicsWorld& space, const std::vector<Ref<Collider>>& colliders, Result& result) {
    const SceneObject* frame = space.GetFrame();
    const Quaternion toWorld = frame ? frame->GetRotation() : Quaternion();

    std::map<AnyRef, Participant> participants;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Rigidbody> body = collider->GetBody();
        const PlacedShape& shape = space.ShapeOf(*collider);
        Participant& participant = participants[body ? AnyRef(body) : AnyRef(collider)];
        participant.Body = body;
        participant.Origin = shape.Centre;
        if (body) {
            const Vector3 position = body->GetObject().GetPosition();
            participant.Origin = frame ? frame->InverseTransformPoint(position) : position;
        }
        participant.Colliders.push_back(collider);
        participant.Shapes.push_back(MakeBulletShape(shape));
        participant.Compound.addChildShape(BulletPose(shape.Centre - participant.Origin, shape.Rotation),
                                           participant.Shapes.back().get());
    }
    for (auto& [key, participant] : participants) Enter(participant, Inverse(toWorld));

    world.stepSimulation(Time::PhysicsStep, 0);
    CollectContacts(frame, result);

    for (auto& [key, participant] : participants) {
        btRigidBody& moved = *participant.BulletBody;
        if (!moved.isStaticObject()) {
            Rigidbody& body = *participant.Body;
            body.SetVelocity(toWorld * FromBullet(moved.getLinearVelocity()));
            body.SetAngularVelocity(toWorld * FromBullet(moved.getAngularVelocity()));
            result.Displacements[body] = toWorld * (FromBullet(moved.getCenterOfMassPosition()) - participant.Origin) *
                                         body.GetFreedom(BodyConstraints::FreezePositionX);
        }
        world.removeRigidBody(&moved);
    }
    broadphase.resetPool(&dispatcher);
}

void ContactSolver::Enter(Participant& participant, Quaternion toSpace) {
    const Ref<Rigidbody> body = participant.Body;
    const bool isDynamic = body && !body->IsKinematic;
    participant.BulletBody = std::make_unique<btRigidBody>(isDynamic ? body->Mass : 0, nullptr, &participant.Compound,
                                                           ToBullet(Vector3(isDynamic ? body->GetInertia() : 0)));
    btRigidBody& entered = *participant.BulletBody;
    entered.setCenterOfMassTransform(BulletPose(participant.Origin));
    entered.setUserPointer(&participant);
    if (isDynamic) {
        participant.VelocityBefore = body->GetVelocity();
        entered.setLinearVelocity(ToBullet(toSpace * body->GetVelocity()));
        entered.setAngularVelocity(ToBullet(toSpace * body->GetAngularVelocity()));
        entered.setLinearFactor(ToBullet(body->GetFreedom(BodyConstraints::FreezePositionX)));
        entered.setAngularFactor(ToBullet(body->GetFreedom(BodyConstraints::FreezeRotationX)));
    }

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
        if (manifold.getNumContacts() == 0) continue;
        const auto& first = *static_cast<const Participant*>(manifold.getBody0()->getUserPointer());
        const auto& second = *static_cast<const Participant*>(manifold.getBody1()->getUserPointer());
        const btManifoldPoint& point = manifold.getContactPoint(0);

        Collision collision{.Other = second.Colliders.at(point.m_index1),
                            .Point = FromBullet(point.getPositionWorldOnB()),
                            .Normal = FromBullet(point.m_normalWorldOnB),
                            .RelativeVelocity = second.VelocityBefore - first.VelocityBefore};
        if (frame) {
            collision.Point = frame->TransformPoint(collision.Point);
            collision.Normal = frame->TransformDirection(collision.Normal);
        }
        for (int k = 0; k < manifold.getNumContacts(); ++k)
            collision.Impulse += collision.Normal * manifold.getContactPoint(k).getAppliedImpulse();
        result.Contacts.emplace_back(first.Colliders.at(point.m_index0), collision);
    }
}
