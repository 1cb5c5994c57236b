#pragma once

#include <array>
#include <bit>
#include <memory>
#include <utility>
#include <vector>

#include "Common/RequestLine.h"
#include "Platform/Physics/BoundsTree.h"
#include "Platform/Physics/PlacedShape.h"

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
    void MarkMoved(Collider& collider);
    // Asks for what marking a collider as moved reads of the world, a step at a time, each once the one before has
    // come: the world's line of moves, and, where that line holds no more moved entries, the place of the next one
    // among the others. Changes nothing. What catching up with the move reads is not asked for here: the query that
    // catches up seldom comes soon after the move, most often hundreds of moves in the universe later, by when what was
    // asked for has left the caches; catching up asks for what it reads as it goes.
    [[gnu::always_inline]] void RequestMarking(int step) const {
        if (step == 0) {
            RequestLine(&movedCount);
        } else if (step == 1 && movedCount >= FirstMovedHeld) {
            const uint32_t at = movedCount - FirstMovedHeld;
            if (at < laterMovedRoom) RequestLine(&laterMoved[at]);
        }
    }

    const PlacedShape& ShapeOf(const Collider& collider);

    // What a query reads of one collider, in one cache line: a scan of a crowded sector reads tens of them, and a
    // large universe keeps few of its sectors in the caches from one frame to the next. Where the collider stands in
    // its tree is the collider's own, and what its user keeps beside it is held apart (see Placement and TagAt).
    struct alignas(64) Proxy {
        PlacedShape Shape;
        uint32_t Order = 0;                   // the owner's instance id, by which queries sort what they find
        Collider* Owner = nullptr;            // it removes itself when it is disabled
        const SceneObject* Object = nullptr;  // the owner's
    };
    static_assert(sizeof(Proxy) == 64);

    // Asks for what a query of those layers reads first, and changes nothing: the world's line of moves and layers,
    // the one that says where the proxies lie, for catching up with the moves, and the first line of each of the
    // layers' trees, all of which lie within the world. A query asks for them before it works out where its centre
    // lies in the space, so that those waits and the one on the space's frame overlap.
    void RequestQuery(LayerMask mask) const {
        RequestLine(&movedCount);
        RequestLine(&proxies);
        for (uint32_t layers = mask.Bits; layers != 0; layers &= layers - 1)
            RequestLine(&trees[std::countr_zero(layers)]);
    }

    // Calls visit(entry, order, held) for each collider of those layers whose box in the trees, `held`, meets `box`,
    // in no particular order; `order` is the collider's instance id, as in its proxy. A walk reads the trees alone:
    // a visitor that can settle a collider by its box reads neither its proxy nor its tag. The visitor must not add,
    // move or remove any.
    // `ByLevels` is for a visitor to whom the order does not matter, such as a scan of a sector that may have gone
    // cold: the first nodes of all the trees are asked for before the first walk, so that their waits overlap, and
    // each tree is walked a level at a time (BoundsTree::VisitByLevels).
    template <bool ByLevels = false, class Visitor>
    void QueryEntries(const Bounds& box, LayerMask mask, const Visitor& visit) {
        CatchUpWith(mask);
        const BoundsTree::Box volume = VolumeOf(box);
        // Every collider lies in the tree of its object's layer once caught up, so walking only the trees of the
        // mask finds no collider of another layer. Each tree begins with a cache line of its own, so only those of
        // the mask that hold a collider are read: a query in a sector that has gone cold would otherwise miss on all.
        const uint32_t walked = (mask & occupied).Bits;
        if constexpr (ByLevels)
            for (uint32_t layers = walked; layers != 0; layers &= layers - 1)
                trees[std::countr_zero(layers)].RequestNodes();
        for (uint32_t layers = walked; layers != 0; layers &= layers - 1) {
            const BoundsTree& tree = trees[std::countr_zero(layers)];
            if constexpr (ByLevels)
                tree.VisitByLevels(volume, visit);
            else
                tree.Visit(volume, visit);
        }
    }

    // Calls visit(proxy) for each collider of those layers that may reach into the box, in no particular order. The
    // visitor must not add, move or remove any.
    template <class Visitor>
    void QueryProxies(const Bounds& box, LayerMask mask, const Visitor& visit) {
        // Each collider found is handed over one leaf late, its proxy asked for meanwhile, so that the miss on it
        // overlaps with the walk to the next leaf.
        int pending = -1;
        QueryEntries(box, mask, [&](int entry, uint32_t, const BoundsTree::Box&) {
            RequestLine(&proxies[entry]);
            if (pending >= 0) visit(std::as_const(proxies[pending]));
            pending = entry;
        });
        if (pending >= 0) visit(std::as_const(proxies[pending]));
    }

    // The same, as visit(collider, shape).
    template <class Visitor>
    void Query(const Bounds& box, LayerMask mask, const Visitor& visit) {
        QueryProxies(box, mask, [&](const Proxy& proxy) { visit(*proxy.Owner, proxy.Shape); });
    }

    // The layers that hold at least one trigger that no body carries, once caught up. Those are the only triggers
    // that never look for what they touch themselves.
    LayerMask GetLooseTriggerLayers() {
        CatchUp();
        return looseTriggerLayers;
    }

    // The tag kept beside a collider that a query has just found, for its user to read or replace: whatever its user
    // keeps beside the collider, so that a query can hand it over without following the collider; none whenever the
    // collider joins.
    AnyRef& TagAt(int entry) { return tags[entry]; }
    const Proxy& ProxyAt(int entry) const { return proxies[entry]; }

    // Whether any collider of those layers is there, once caught up: a query of only those layers finds nothing else.
    bool HoldsAnyOf(LayerMask mask) {
        CatchUpWith(mask);
        return (mask & occupied).Bits != 0;
    }

    // Whether every collider's box in the trees contains its shape, once caught up with the moves on those layers.
    // One whose shape is not finite has a stand-in box at the origin instead, which only its shape test can see
    // past. A collider still to be placed on another layer is in none of their trees, and so is not counted.
    bool BoxesHoldTheirShapes(LayerMask mask) {
        CatchUpWith(mask);
        return standInBoxes == 0;
    }

private:
    static constexpr int LayerCount = 32;

    // Where a collider stands in the trees is its own (Collider::Placement), beside whether it has moved since it was
    // last placed: both are read as it is placed again, and a move comes from the collider.
    using Placement = Collider::Placement;
    static_assert(LayerCount <= 1 << Collider::PlacementLayerBits, "a placement holds the number of any tree");

    static BoundsTree::Box VolumeOf(const Bounds& box) { return {box.GetMin(), box.GetMax()}; }
    void CatchUp();
    // Catches up only where a collider that has moved since is, or was, on one of those layers: a query of the other
    // layers reads none of the moved, and so leaves them to be placed together by the next query that does. The move
    // of a ship outside the active sector is followed by a look for the gas cloud it is in, which would otherwise
    // place that one ship at once, at every step.
    void CatchUpWith(LayerMask mask) {
        if ((mask & movedLayers).Bits != 0) CatchUp();
    }
    // Asks for what placing the proxy's collider again reads of the collider and of its object.
    static void RequestPlacing(const Proxy& proxy);
    void Place(int index);
    void CountLooseTrigger(Placement& placement, bool counted);
    void CountStandIn(Placement& placement, bool counted);
    void RemoveFromTree(int index, int layer);
    void GrowLaterMoved();

    // By entry, those that have moved since they were last placed, in the order they first moved; one may be there
    // again, or no longer, after it left. Their count, the first of them and where the others lie are in the world's
    // first cache line, since each move reads it: a query catches up with the moves in its space most often long after
    // them, with many to place, so that a move past the first few writes one line of the heap, where the list's own
    // bookkeeping lay on a line of the world apart from the first.
    static constexpr uint32_t FirstMovedHeld = 3;
    uint32_t movedCount = 0;
    std::array<int, FirstMovedHeld> firstMoved{};
    // The layers whose trees hold a collider, beside it: a query passes over the others without reading them.
    LayerMask occupied;
    // The colliders placed with a stand-in box, in the same line, since a wide query asks for it before it walks.
    int standInBoxes = 0;
    // The layers of the moved entries, that of each one's object and that of the tree that holds it, as they were
    // at each of its moves; in the same line, since every query reads it first.
    LayerMask movedLayers;
    // The moved entries after the first that many, and how many they have room for, in the same line.
    uint32_t laterMovedRoom = 0;
    std::unique_ptr<int[]> laterMoved;
    std::array<BoundsTree, LayerCount> trees;  // by layer, holding the colliders by entry
    // Beside where the proxies lie, which catching up with the moves reads first: it places each one in the frame.
    Ref<SceneObject> frame;
    // By the collider's entry: what queries read, and its tag.
    std::vector<Proxy> proxies;
    std::vector<AnyRef> tags;
    std::vector<int> freeProxies;
    std::array<int, LayerCount> looseTriggersByLayer{};
    LayerMask looseTriggerLayers;

    int MovedAt(uint32_t at) const { return at < FirstMovedHeld ? firstMoved[at] : laterMoved[at - FirstMovedHeld]; }
};
