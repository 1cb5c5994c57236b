/*
 * Keeps an object's pose relative to its parent and works out the world pose by walking up the
 * parents on each call, with nothing cached. The world setters turn their value into the parent's
 * space and end in the local setters. Those store the value and tell the watchers only if it
 * differs. The first watcher is held in the object itself, and a list is made only when a second
 * one comes.
 */
#include "Platform/Scene/SceneObject.h"

#include <utility>

void SceneObject::PoseChanged() {
    if (!firstWatcher) return;
    firstWatcher->OnPoseChanged();
    // The list is walked in place, so a watcher must not add or remove watchers of this object
    // while it is told.
    if (hasMoreWatchers)
        for (PoseWatcher* watcher : *moreWatchers) watcher->OnPoseChanged();
}

void SceneObject::LayerChanged() {
    if (!firstWatcher) return;
    firstWatcher->OnLayerChanged();
    if (hasMoreWatchers)
        for (PoseWatcher* watcher : *moreWatchers) watcher->OnLayerChanged();
}

void SceneObject::SetLocalPosition(Vector3 value) {
    // The new value is stored before the comparison, so watchers that read the pose back see it
    // already in place.
    if (std::exchange(localPosition, value) != value) PoseChanged();
}

void SceneObject::SetLocalRotation(Quaternion value) {
    if (std::exchange(localRotation, value) != value) PoseChanged();
}

void SceneObject::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) PoseChanged();
}

Vector3 SceneObject::GetPosition() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }
Quaternion SceneObject::GetRotation() const { return parent ? parent->GetRotation() * localRotation : localRotation; }
Vector3 SceneObject::GetScale() const { return parent ? parent->GetScale() * localScale : localScale; }

Matrix4 SceneObject::GetWorldMatrix() const {
    const Matrix4 local = ComposeMatrix(localPosition, localRotation, localScale);
    return parent ? parent->GetWorldMatrix() * local : local;
}

void SceneObject::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quaternion value) {
    // Solves parent * local = value for the local rotation. Normalizing keeps rounding errors from
    // building up over repeated calls.
    SetLocalRotation(Normalized(parent ? Inverse(parent->GetRotation()) * value : value));
}

void SceneObject::LookAt(Vector3 worldPoint, Vector3 up) {
    const Vector3 direction = Normalized(worldPoint - GetPosition());
    // A zero direction gives nothing to look along, so the rotation then stays as it is.
    if (direction != Vector3()) SetRotation(LookRotation(direction, up));
}

Vector3 SceneObject::TransformPoint(Vector3 point) const {
    // Each level scales, then rotates, then moves. With scale 2 at x = 5 and no rotation, x = 1
    // becomes 7, and a plain parent at x = 10 makes it 17.
    for (const SceneObject* object = this; object; object = object->parent)
        point = object->localPosition + object->localRotation * (object->localScale * point);
    return point;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 point) const {
    // The outermost ancestor is undone first, the reverse of TransformPoint: 17 becomes 7 here,
    // and (7 - 5) / 2 gives back 1.
    if (parent) point = parent->InverseTransformPoint(point);
    point = Inverse(localRotation) * (point - localPosition);
    // An axis scaled to 0 has lost its coordinate, so it yields 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

Vector3 SceneObject::TransformDirection(Vector3 localDirection) const { return GetRotation() * localDirection; }

Vector3 SceneObject::InverseTransformDirection(Vector3 worldDirection) const {
    return Inverse(GetRotation()) * worldDirection;
}

// Adding the same watcher twice makes it told twice. The list holds entries only while there is a
// first watcher, which keeps the order of arrival.
void SceneObject::AddWatcher(PoseWatcher& watcher) {
    if (!firstWatcher) {
        firstWatcher = &watcher;
        return;
    }
    if (!moreWatchers) {
        moreWatchers = std::make_unique<std::vector<PoseWatcher*>>();
        hasMoreWatchers = true;
    }
    moreWatchers->push_back(&watcher);
}

// Every entry of it goes, and those after it move up.
void SceneObject::RemoveWatcher(PoseWatcher& watcher) {
    // The list is cleared of the watcher before one moves up, so the removed one cannot become
    // first again: A with [A, B] leaves B with an empty list.
    if (moreWatchers) std::erase(*moreWatchers, &watcher);
    if (firstWatcher == &watcher) {
        if (moreWatchers && !moreWatchers->empty()) {
            firstWatcher = moreWatchers->front();
            moreWatchers->erase(moreWatchers->begin());
        } else {
            firstWatcher = nullptr;
        }
    }
}

std::vector<PoseWatcher*> SceneObject::CopyWatchers() const {
    std::vector<PoseWatcher*> copy;
    if (firstWatcher) copy.push_back(firstWatcher);
    if (moreWatchers) copy.insert(copy.end(), moreWatchers->begin(), moreWatchers->end());
    return copy;
}
