#pragma once

#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"

// Lets Bullet resolve one step among the few solid colliders of a space that are close to one another. Nothing stays in
// Bullet's world between steps, so the thousands of colliders that touch nothing cost nothing.
class ContactSolver {
public:
    struct Result {
        std::map<Ref<Rigidbody>, Vector3> Displacements;
        std::vector<std::pair<Ref<Collider>, Collision>> Contacts;  // each pair once, as its first collider sees it
    };

    ContactSolver();

    // Changes the bodies' velocities, and adds to `result`.
    void Solve(PhysicsWorld& space, const std::vector<Ref<Collider>>& colliders, Result& result);

private:
    // A body with its colliders, or a collider that has no body.
    struct Participant {
        Ref<Rigidbody> Body;
        Vector3 Origin;
        Vector3 VelocityBefore;
        std::vector<Ref<Collider>> Colliders;
        std::vector<std::unique_ptr<btCollisionShape>> Shapes;
        btCompoundShape Compound{false};
        std::unique_ptr<btRigidBody> BulletBody;
    };

    void Enter(Participant& participant, Quaternion toSpace);
    void CollectContacts(const SceneObject* frame, Result& result) const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};
