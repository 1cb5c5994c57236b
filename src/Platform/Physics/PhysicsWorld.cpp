#include "Platform/Physics/PhysicsWorld.h"

#include <algorithm>

#include "Common/RequestLine.h"
#include "Platform/Physics/PhysicsSpace.h"

PhysicsWorld& PhysicsWorld::Containing(const SceneObject& object) {
    static PhysicsWorld outsideEverySpace;
    const Ref<PhysicsSpace> space = object.GetComponentInParent<PhysicsSpace>();
    if (!space) return outsideEverySpace;
    space->world.frame = space->GetObject();
    return space->world;
}

void PhysicsWorld::Add(Collider& collider) {
    if (freeProxies.empty()) {
        freeProxies.push_back(static_cast<int>(proxies.size()));
        proxies.emplace_back();
        tags.emplace_back();
    }
    collider.proxy = freeProxies.back();
    freeProxies.pop_back();
    Proxy& proxy = proxies[collider.proxy];
    proxy.Owner = &collider;
    proxy.Object = &collider.GetObject();
    proxy.Order = collider.GetInstanceId();
    collider.placement = {};  // in none of this world's trees yet
    tags[collider.proxy] = {};
    MarkMoved(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Proxy& proxy = proxies[collider.proxy];
    Placement& placement = collider.placement;
    if (placement.InTree) {
        placement.InTree = false;
        RemoveFromTree(collider.proxy, placement.Layer);
    }
    CountLooseTrigger(placement, false);
    CountStandIn(placement, false);
    proxy.Owner = nullptr;
    proxy.Object = nullptr;
    tags[collider.proxy] = {};
    collider.hasMoved = false;
    freeProxies.push_back(std::exchange(collider.proxy, -1));
}

void PhysicsWorld::MarkMoved(Collider& collider) {
    // A move reads the list of moved entries and their layers, which lie in the world's first line; the frame lies on
    // the line that says where the proxies lie, which catching up with the moves reads first.
    static_assert(alignof(PhysicsWorld) == 64 && offsetof(PhysicsWorld, movedLayers) + sizeof(LayerMask) <= 64 &&
                  offsetof(PhysicsWorld, firstMoved) + sizeof(firstMoved) <= 64 &&
                  offsetof(PhysicsWorld, laterMoved) + sizeof(laterMoved) <= 64 &&
                  offsetof(PhysicsWorld, frame) / 64 == (offsetof(PhysicsWorld, proxies) + sizeof(proxies) - 1) / 64);
    // A change of layer comes as a move too, so a collider marked already still adds the layer it is on now.
    const Placement& placement = collider.placement;
    movedLayers = movedLayers | LayerMask::Of(collider.objectLayer) |
                  (placement.InTree ? LayerMask::Of(placement.Layer) : LayerMask());
    if (std::exchange(collider.hasMoved, true)) return;
    if (movedCount < FirstMovedHeld) {
        firstMoved[movedCount] = collider.proxy;
    } else {
        const uint32_t at = movedCount - FirstMovedHeld;
        if (at == laterMovedRoom) GrowLaterMoved();
        laterMoved[at] = collider.proxy;
    }
    ++movedCount;
}

const PlacedShape& PhysicsWorld::ShapeOf(const Collider& collider) {
    CatchUp();
    return proxies[collider.proxy].Shape;
}

void PhysicsWorld::CatchUp() {
    // In a large universe the colliders that have moved since the last query here are seldom in the caches, nor are
    // their proxies: each entry's proxy is asked for a few entries ahead, and once it has come, with the one before
    // it, what placing its collider reads of the collider and its object, so that past the first an entry waits on
    // memory about once, where it waited on the proxy, then the collider, then the object.
    constexpr uint32_t ProxiesAhead = 4, PlacingAhead = 1;
    const uint32_t count = movedCount;
    for (uint32_t i = 0; i < std::min(count, ProxiesAhead); ++i) RequestLine(&proxies[MovedAt(i)]);
    // An entry whose collider has left, or that is there again, finds no collider marked as moved.
    for (uint32_t i = 0; i < count; ++i) {
        if (i + ProxiesAhead < count) RequestLine(&proxies[MovedAt(i + ProxiesAhead)]);
        if (i + PlacingAhead < count) RequestPlacing(proxies[MovedAt(i + PlacingAhead)]);
        const int index = MovedAt(i);
        Collider* owner = proxies[index].Owner;
        if (owner && std::exchange(owner->hasMoved, false)) Place(index);
    }
    movedCount = 0;
    movedLayers = {};
}

void PhysicsWorld::GrowLaterMoved() {
    const uint32_t room = std::max<uint32_t>(16, 2 * laterMovedRoom);
    auto grown = std::make_unique<int[]>(room);
    std::copy_n(laterMoved.get(), laterMovedRoom, grown.get());
    laterMoved = std::move(grown);
    laterMovedRoom = room;
}

void PhysicsWorld::RequestPlacing(const Proxy& proxy) {
    const Collider* owner = proxy.Owner;
    if (!owner) return;
    // The lines from the collider's world to the end of its box in the trees, no more than three; asked for one by
    // one, since a loop over them here is taken for one that does nothing and compiled away.
    const char* first = reinterpret_cast<const char*>(&owner->world);
    const char* last = reinterpret_cast<const char*>(&owner->held + 1) - 1;
    static_assert(offsetof(Collider, held) + sizeof(Collider::held) - offsetof(Collider, world) <= 128);
    RequestLine(first);
    RequestLine(first + 64);
    RequestLine(last);
    proxy.Object->RequestLocalPosition();
}

void PhysicsWorld::Place(int index) {
    constexpr float Slack = 5;  // so that a small move leaves the tree alone
    // A leaf that has to grow reaches this many of its last moves ahead, so that a steady flight leaves the tree alone
    // for as long; a jump further than the longest stride reaches no further ahead than the slack.
    constexpr float StridesAhead = 4;
    constexpr float LongestStride = 100;
    Proxy& proxy = proxies[index];
    Placement& placement = proxy.Owner->placement;
    const Vector3 lastCentre = proxy.Shape.Centre;
    proxy.Shape = PlacedShape::Of(*proxy.Owner, *proxy.Object, GetFrame());
    const Bounds bounds = proxy.Shape.GetBounds();
    // A NaN would spread up the tree and hide everything near it.
    const bool finite = IsFinite(bounds.GetMax());
    const BoundsTree::Box volume = VolumeOf(finite ? bounds : Bounds());
    CountStandIn(placement, !finite);
    const int layer = proxy.Object->GetLayer();
    if (placement.InTree && placement.Layer != layer) {
        RemoveFromTree(index, placement.Layer);
        placement.InTree = false;
    }
    if (placement.InTree) {
        // Most moves stay within the box that the tree holds, which leaves the tree alone: they need no stride.
        if (!proxy.Owner->held.Contains(volume)) {
            const Vector3 stride = proxy.Shape.Centre - lastCentre;
            const bool steady = IsFinite(stride) && Dot(stride, stride) <= LongestStride * LongestStride;
            trees[layer].Update(index, proxy.Owner->held, volume, steady ? stride * StridesAhead : Vector3(), Slack);
        }
    } else {
        CountLooseTrigger(placement, false);
        trees[layer].Insert(index, volume, proxy.Order);
        occupied = occupied | LayerMask::Of(layer);
        proxy.Owner->held = volume;
        placement.InTree = true;
        placement.Layer = static_cast<uint8_t>(layer);
    }
    // A collider joins again, and so is placed again, whenever it gains or loses its body.
    CountLooseTrigger(placement, proxy.Owner->IsTrigger() && !proxy.Owner->GetBody());
}

void PhysicsWorld::CountLooseTrigger(Placement& placement, bool counted) {
    if (placement.CountedAsLoose == counted) return;
    placement.CountedAsLoose = counted;
    const int count = looseTriggersByLayer[placement.Layer] += counted ? 1 : -1;
    const LayerMask layer = LayerMask::Of(placement.Layer);
    looseTriggerLayers = count > 0 ? looseTriggerLayers | layer : looseTriggerLayers & ~layer;
}

void PhysicsWorld::CountStandIn(Placement& placement, bool counted) {
    if (placement.StandIn == counted) return;
    placement.StandIn = counted;
    standInBoxes += counted ? 1 : -1;
}

void PhysicsWorld::RemoveFromTree(int index, int layer) {
    trees[layer].Remove(index);
    if (trees[layer].IsEmpty()) occupied = occupied & ~LayerMask::Of(layer);
}
