#include "Platform/Physics/Collider.h"

#include <algorithm>
#include <utility>

#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"

DESCRIBE(Collider) {
    schema.Fields(FIELD(Centre), FieldInfo{"IsTrigger", offsetof(Self, isTrigger), &FieldCodec<bool>, false});
}

void Collider::SetTrigger(bool value) {
    // The world counts the triggers of each layer when it places a collider.
    if (std::exchange(isTrigger, value) != value) ShapeChanged();
}

void Collider::SetCentre(Vector3 value) {
    Centre = value;
    ShapeChanged();
}

Bounds Collider::GetBounds() const { return PlacedShape::Of(*this, nullptr).GetBounds(); }
Vector3 Collider::ClosestPoint(Vector3 point) const { return PlacedShape::Of(*this, nullptr).ClosestPoint(point); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> hit = PlacedShape::Of(*this, nullptr).Sweep(ray, 0, maxDistance);
    if (hit) hit->collider = this;
    return hit;
}

void Collider::OnEnabled() { Join(); }
void Collider::OnDisabled() { Leave(); }
void Collider::OnPoseChanged() { Moved(); }
void Collider::OnParentChanged() { Join(); }

void Collider::OnLayerChanged() {
    objectLayer = static_cast<uint8_t>(GetObject().GetLayer());
    Moved();
}

void Collider::RequestMoveReads(int step) const {
    if (const PhysicsWorld* inWorld = world.Get()) inWorld->RequestMarking(step);
}

void Collider::ShapeChanged() {
    unitShapeKnown = false;
    Moved();
}

void Collider::Moved() {
    // The watcher's pointer that a move comes through and all that the move reads of the collider lie within the
    // bytes that an object asks for ahead of a move, and all that placing it after the move reads within 76.
    static_assert(offsetof(Collider, world) == sizeof(Component) + sizeof(PoseWatcher) &&
                  offsetof(Collider, Centre) <= sizeof(Component) + SceneObject::FirstWatcherReadBytes &&
                  offsetof(Collider, held) + sizeof(held) <= sizeof(Component) + 76);
    if (world) world->MarkMoved(*this);
}

Collider::Shape Collider::ShapeAt(Vector3 scale) const {
    // Out of a world a change of shape may go untold, and the shape is worked out afresh.
    if (proxy < 0 || scale != Vector3(1)) return GetShape(scale);
    if (!unitShapeKnown) {
        unitShape = GetShape(scale);
        unitShapeKnown = true;
    }
    return unitShape;
}

void Collider::Join() {
    Leave();
    world = PhysicsWorld::Containing(GetObject());
    unitShapeKnown = false;
    objectLayer = static_cast<uint8_t>(GetObject().GetLayer());
    world->Add(*this);
    // Its own object is watched even where it is the space's, so that the world sees every change of its layer.
    if (&GetObject() == world->GetFrame()) {
        GetObject().AddWatcher(*this);
        watched.push_back(GetObject());
    }
    for (Ref<SceneObject> object = GetObject(); object != world->GetFrame(); object = object->GetParent()) {
        object->AddWatcher(*this);
        watched.push_back(object);
        const Ref<Rigidbody> nearest = body ? nullptr : object->GetComponent<Rigidbody>();
        if (nearest && nearest->IsActiveAndEnabled()) body = nearest;
    }
    if (body) body->colliders.push_back(this);
}

void Collider::Leave() {
    for (const Ref<SceneObject>& object : std::exchange(watched, {}))
        if (object) object->RemoveWatcher(*this);
    if (body) std::erase(body->colliders, this);
    if (world) world->Remove(*this);
    body = {};
    world = {};
}

void Collider::RejoinBelow(const SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>())
        if (collider->IsActiveAndEnabled()) collider->Join();
}

DESCRIBE(SphereCollider) { schema.Fields(FIELD(Radius)); }

void SphereCollider::SetRadius(float value) {
    Radius = value;
    ShapeChanged();
}

Collider::Shape SphereCollider::GetShape(Vector3 scale) const {
    return {{}, Radius * std::max({scale.x, scale.y, scale.z})};
}

DESCRIBE(BoxCollider) { schema.Fields(FIELD(Size)); }

void BoxCollider::SetSize(Vector3 value) {
    Size = value;
    ShapeChanged();
}

Collider::Shape BoxCollider::GetShape(Vector3 scale) const { return {glm::abs(Size) * scale / 2.f, 0}; }

DESCRIBE(CapsuleCollider) { schema.Fields(FIELD(Radius), FIELD(Length)); }

Collider::Shape CapsuleCollider::GetShape(Vector3 scale) const {
    const float radius = Radius * std::max(scale.x, scale.y);
    return {{0, 0, std::max(Length * scale.z / 2 - radius, 0.f)}, radius};
}
