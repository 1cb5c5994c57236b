#pragma once

#include <optional>

#include "Math/Bounds.h"
#include "Math/Ray.h"
#include "Platform/Physics/BoundsTree.h"
#include "Platform/Scene/Component.h"

class Collider;
class PhysicsWorld;
class Rigidbody;

// Where a ray or a moving sphere met a collider, in world coordinates.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

// Two solid colliders have begun to touch.
struct Collision {
    Ref<Collider> Other;
    Vector3 Point;             // in the world
    Vector3 Normal;            // from the other toward this one
    Vector3 RelativeVelocity;  // of the other, just before the contact
    Vector3 Impulse;           // that this one received
};

// A shape that queries find and bodies hit. It lies in the nearest PhysicsSpace above it, and moves with the nearest
// Rigidbody on or above its object, if there is one.
class Collider : public Component, private PoseWatcher {
    COMPONENT(Collider, Component)

public:
    // A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vector3 GetCentre() const { return Centre; }
    void SetCentre(Vector3 value);
    Ref<Rigidbody> GetBody() const { return body; }
    Ref<PhysicsWorld> GetWorld() const { return world; }

    // These take and give world coordinates, and work whether or not the collider is active.
    Bounds GetBounds() const;
    Vector3 ClosestPoint(Vector3 point) const;  // the point itself if it is inside
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;  // none from inside

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShapeChanged();

    // Every shape is a box grown by a radius: a sphere has no box, a capsule's box is a line.
    struct Shape {
        Vector3 HalfExtents;
        float Radius = 0;
    };
    virtual Shape GetShape(Vector3 scale) const = 0;

private:
    friend class PhysicsSpace;
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend struct PlacedShape;

    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;
    // What marking it as moved reads of its world: the line of moves, then where its entry goes among the moved ones.
    void RequestMoveReads(int step) const override;
    void Join();
    void Leave();
    static void RejoinBelow(const SceneObject& object);  // after a body or a space has come or gone

    // What a move reads of it comes first, beside the watcher's own pointer that the move is told through: a ship out
    // of sight moves at every step, and its collider then reads one line where it read two.
    Ref<PhysicsWorld> world;
    int proxy = -1;         // its entry in the world
    bool hasMoved = false;  // since the world last placed it: it is among the world's moved entries
    // Where the world's trees hold it, which the world alone reads and writes as it places the collider again, just
    // after it has read whether it has moved: here, placing it reads no line of the world's for it.
    static constexpr int PlacementLayerBits = 5;  // room for every layer an object can be on
    struct Placement {
        bool InTree : 1 = false;
        bool CountedAsLoose : 1 = false;  // in the world's count of its layer's triggers of no body
        bool StandIn : 1 = false;         // its shape was not finite when it was last placed: counted by the world
        uint8_t Layer : PlacementLayerBits = 0;  // the tree that holds it: the object's layer, once caught up
    };
    Placement placement;
    bool isTrigger = false;
    // Whether `unitShape` holds its shape at a scale of one, as worked out since it last joined or changed shape.
    mutable bool unitShapeKnown : 1 = false;
    // Its object's layer, taken as it joins and whenever the object's layer changes, which the object tells: a move
    // marks the layer among the world's moved ones, and reading it from the object read the line of the collider's
    // first bytes only to follow the pointer to its object.
    uint8_t objectLayer : PlacementLayerBits = 0;

    // Then all else that placing it again reads, so that a move and the placing after it read one stretch of it:
    // where its shape lies on its object, its shape at a scale of one, which nearly every collider has and which
    // spares the place a call to its kind's own fields, and the box that the world's tree holds for it, with which a
    // move that stays within that box reads nothing of the tree.
    Vector3 Centre;
    mutable Shape unitShape;
    BoundsTree::Box held;

    Ref<Rigidbody> body;
    std::vector<Ref<SceneObject>> watched;

    // Its shape at that scale, from what it keeps while it is in a world, where every change of shape is told.
    Shape ShapeAt(Vector3 scale) const;
    void Moved();
};

class SphereCollider : public Collider {
    COMPONENT(SphereCollider, Collider)

public:
    float GetRadius() const { return Radius; }
    void SetRadius(float value);

protected:
    Shape GetShape(Vector3 scale) const override;

private:
    float Radius = 0.5f;
};

class BoxCollider : public Collider {
    COMPONENT(BoxCollider, Collider)

public:
    Vector3 GetSize() const { return Size; }
    void SetSize(Vector3 value);

protected:
    Shape GetShape(Vector3 scale) const override;

private:
    Vector3 Size{1, 1, 1};
};

// Lies along z.
class CapsuleCollider : public Collider {
    COMPONENT(CapsuleCollider, Collider)

protected:
    Shape GetShape(Vector3 scale) const override;

private:
    float Radius = 0.5f;
    float Length = 2;  // from tip to tip
};
