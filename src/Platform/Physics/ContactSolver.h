#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PlacedShape.h"
#include "Platform/Physics/Rigidbody.h"

// Lets Bullet resolve one step among the few solid colliders of a space that are close to one another. Nothing stays in
// Bullet's world between steps, so the thousands of colliders that touch nothing cost nothing. What is handed to Bullet
// is made as it would be afresh each step; only the memory behind it, and a shape that is the same as the step before,
// is kept, so that a step costs no allocations once contacts have settled.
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
    // The dimensions that a Bullet shape is made from, compared bit for bit.
    struct ShapeSize {
        float Radius = 0;
        Vector3 HalfExtents;

        bool operator==(const ShapeSize& other) const;
    };

    // A body with its colliders, or a collider that has no body.
    struct Participant {
        AnyRef Key;
        Ref<Rigidbody> Body;
        Vector3 Origin;
        Vector3 VelocityBefore;
        std::vector<Ref<Collider>> Colliders;
        std::vector<std::unique_ptr<btCollisionShape>> Shapes;  // kept with their sizes for the next step
        std::vector<ShapeSize> ShapeSizes;
        btCompoundShape Compound{false};
        std::optional<btRigidBody> BulletBody;
    };

    Participant& Take(AnyRef key);
    void AddShape(Participant& participant, const PlacedShape& shape);
    void Enter(Participant& participant, Quaternion toSpace);
    void CollectContacts(const SceneObject* frame, Result& result) const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // The step's participants come first, in the order of their keys; the rest wait to be taken again.
    std::vector<std::unique_ptr<Participant>> participants;
    size_t taken = 0;
};
