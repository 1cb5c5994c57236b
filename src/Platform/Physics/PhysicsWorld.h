#pragma once

#include <array>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "Platform/Physics/PlacedShape.h"

// Between our vectors and Bullet's.
inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The colliders of one space in bounding-volume trees, one for each layer, in the space's own coordinates. A query
// walks only the trees of the layers it asks for, so that a search for a few large volumes on one layer is not slowed
// by the many small ones on others, nor the reverse.
class PhysicsWorld : public Object {
public:
    // That of the nearest space on or above the object. Objects outside every space share one.
    static PhysicsWorld& Containing(const SceneObject& object);

    const SceneObject* GetFrame() const { return frame.Get(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkMoved(const Collider& collider);

    const PlacedShape& ShapeOf(const Collider& collider);

    // Calls visit(collider, shape) for each collider of those layers that may reach into the box. The visitor must
    // not add, move or remove any.
    template <class Visitor>
    void Query(const Bounds& box, LayerMask mask, const Visitor& visit) {
        struct Policy : btDbvt::ICollide {
            Policy(const PhysicsWorld& world, LayerMask mask, const Visitor& visit)
                : World(world), Mask(mask), Visit(visit) {}
            void Process(const btDbvtNode* leaf) override {
                const Proxy& proxy = World.proxies[leaf->dataAsInt];
                if (Mask.Contains(proxy.Object->GetLayer())) Visit(*proxy.Owner, proxy.Shape);
            }
            const PhysicsWorld& World;
            LayerMask Mask;
            const Visitor& Visit;
        } policy(*this, mask, visit);
        CatchUp();
        const btDbvtVolume volume = VolumeOf(box);
        for (int layer = 0; layer < LayerCount; ++layer)
            if (trees[layer].m_root && mask.Contains(layer))
                trees[layer].collideTV(trees[layer].m_root, volume, policy);
    }

private:
    static constexpr int LayerCount = 32;

    struct Proxy {
        Collider* Owner = nullptr;            // it removes itself when it is disabled
        const SceneObject* Object = nullptr;  // the owner's, held here so that a query skips the owner on other layers
        btDbvtNode* Leaf = nullptr;
        int Layer = 0;  // the tree that holds the leaf
        PlacedShape Shape;
        bool HasMoved = false;
    };

    static btDbvtVolume VolumeOf(const Bounds& box) {
        return btDbvtVolume::FromCE(ToBullet(box.Centre), ToBullet(box.Extents));
    }
    void CatchUp();
    void Place(int index);

    Ref<SceneObject> frame;
    std::array<btDbvt, LayerCount> trees;
    std::vector<Proxy> proxies;
    std::vector<int> freeProxies;
    std::vector<int> moved;
};
