#pragma once

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"

// Whether a query also finds trigger colliders.
enum class Triggers { Include, Ignore };

// A collider that an overlap query found. It holds only until the next change to a collider of the space, and reads
// what is asked of it only when asked: a query settles most colliders by their boxes in the space's trees, without
// reading anything else of them.
struct ColliderOverlap {
    PhysicsWorld* World = nullptr;
    int Entry = -1;      // the collider's entry in the world
    uint32_t Order = 0;  // the collider's instance id

    // Inline, since a scan reads them for each of the tens of colliders it finds.
    Collider* GetOwner() const { return World->ProxyAt(Entry).Owner; }
    const SceneObject* GetObject() const { return World->ProxyAt(Entry).Object; }  // the owner's
    // What the caller keeps beside the collider, none at first: see PhysicsWorld::TagAt.
    AnyRef& GetTag() const { return World->TagAt(Entry); }
};

// Makes the objects below it a physical world of their own: nothing in it touches or finds anything outside.
// Queries take and give world coordinates, and see colliders as they are now, with no step needed in between.
class PhysicsSpace : public Component {
    COMPONENT(PhysicsSpace, Component)

public:
    static constexpr int MaxHits = 500;

    // The colliders that touch a sphere, in order of creation.
    std::vector<Ref<Collider>> OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                             Triggers triggers = Triggers::Include, int maxHits = MaxHits) const;
    // The same into `found`, which it clears first, for a caller that wants the colliders' objects or their tags.
    void OverlapSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers,
                       std::vector<ColliderOverlap>& found, int maxHits = MaxHits) const;
    bool CheckSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers = Triggers::Include) const;
    // Whether a sphere query of those layers could find any collider but `own`: false only where no other collider's
    // box in the trees reaches into the sphere's box, so that the query would find `own` at most. It reads the trees
    // alone, no collider's shape, and places the colliders moved since the last query, as a query does. A body asks it
    // every frame before it asks what touches it, which in open space is only itself.
    bool MayFindBesides(Vector3 centre, float radius, LayerMask mask, const Collider& own) const;
    // Whether any collider of those layers is in the space. It places the colliders moved since the last query, as a
    // query does, so asking it in place of a query that could find nothing leaves the space as that query would.
    bool HoldsAnyOf(LayerMask mask) const;

    // The nearest hit. Colliders that are touched at the very start are passed over.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                      Triggers triggers = Triggers::Include) const;
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                         Triggers triggers = Triggers::Include) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                          Triggers triggers = Triggers::Include) const;

protected:
    void OnCreated() override;

private:
    friend class PhysicsWorld;

    // Calls found(hit) for each collider that the sphere meets on its way, in no particular order.
    template <class Found>
    void CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask mask, Triggers triggers,
                    const Found& found) const;

    // Held within the space, so that a query asks for the world's lines as it comes in, beside the space's own: every
    // query reads both, and following a pointer from the one to the other waited on them in turn wherever the sector
    // had gone cold.
    mutable PhysicsWorld world;
};
