#pragma once

#include "Platform/Scene/Component.h"

// How a push on a body is taken.
enum class ForceMode {
    Force,           // over the next step
    Acceleration,    // the same, whatever the mass
    Impulse,         // at once
    VelocityChange,  // the same, whatever the mass
};

enum class BodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};
ENUM_NAMES(BodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX, FreezeRotationY,
           FreezeRotationZ, FreezeRotation, FreezeAll)
ENUM_FLAGS(BodyConstraints)

// Moves its object by forces and collisions. Under a constant force it levels at exactly force / drag / mass.
// Setting the object's position or rotation moves the body. Vectors are in world axes.
class Rigidbody : public Component {
    COMPONENT(Rigidbody, Component)

public:
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;
    // How hard its surface holds what it presses against: a contact of two bodies, or of a body and a collider of
    // none, takes the product of theirs (a collider without a body holds at DefaultFriction), and a body pushed into a
    // surface within atan(product) of its normal does not slide along it. At 0 it slides along whatever it touches.
    static constexpr float DefaultFriction = 0.5f;
    float Friction = DefaultFriction;
    bool IsKinematic = false;  // moved only by its object; it pushes others and is not pushed
    BodyConstraints Constraints = BodyConstraints::None;

    Vector3 GetVelocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    Vector3 GetAngularVelocity() const { return angularVelocity; }  // radians a second
    void SetAngularVelocity(Vector3 value);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Collider;
    friend class ContactSolver;
    friend class Simulation;

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };

    float GetInertia() const;
    Vector3 GetFreedom(BodyConstraints frozenX) const;  // 1 for each free axis, else 0
    void Accelerate();
    void Move(Vector3 displacement);
    void ResumeFromShownPose();
    void ShowBetweenSteps(float fraction);

    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 acceleration;  // gathered for the next step
    Vector3 angularAcceleration;

    // Relative to the parent. Between steps the object shows a blend of the last two.
    Pose previous, current, shown;
    Ref<SceneObject> poseParent;
    std::vector<Ref<Collider>> colliders;
};

// Holds two bodies together, or within a distance of each other, until it takes too much force. It then sends
// the action OnJointBreak, with that force, to its object and is destroyed.
class Joint : public Component {
    COMPONENT(Joint, Component)

public:
    Ref<Rigidbody> ConnectedBody;  // the other is the one beside the joint
    float MaxDistance = 0;         // between their origins
    float BreakForce = MaxFloat;

protected:
    void OnPhysicsStep() override;
};
