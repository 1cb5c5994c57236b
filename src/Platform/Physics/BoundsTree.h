#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Common/RequestLine.h"
#include "Math/Vector.h"

// A tree of boxes, each given by its owner with a number of its own, that finds those that meet a box. A sector's
// colliders live in a few of these, and a large universe keeps few sectors in the caches from one frame to the next:
// so the nodes lie in one array, two children to a cache line, and a walk reads a line for each pair of siblings it
// tests instead of one or two for each node.
class alignas(64) BoundsTree {
public:
    struct Box {
        Vector3 Min;
        Vector3 Max;

        bool Meets(const Box& other) const {
            return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y &&
                   Min.z <= other.Max.z && Max.z >= other.Min.z;
        }
        bool Contains(const Box& other) const;
    };

    bool IsEmpty() const { return count == 0; }
    bool Holds(int data) const { return data < std::ssize(nodeOf) && nodeOf[data] != NoNode; }
    int GetCount() const { return count; }

    // `data` is the owner's number for the box, at least 0, held at most once. `key` is the owner's too, kept in the
    // leaf and handed to the visitor with the box, so that a walk can tell the owner about it without the owner
    // looking it up.
    void Insert(int data, const Box& box, uint32_t key = 0);
    void Remove(int data);
    // Leaves the tree alone while the box it holds still contains `box`. Otherwise it holds `box` grown by `margin`
    // all round and stretched along `velocity`, so that a steady move leaves it alone for a while; true then. `held`
    // is the caller's copy of the box it holds, which becomes the new one: a move that stays within it reads nothing
    // of the tree. The box keeps its key.
    bool Update(int data, Box& held, Box box, Vector3 velocity, float margin);

    // Asks for the tree's first pairs of nodes all at once, and changes nothing. A walk goes down one level at a time,
    // each pair's place read from the pair above, so that in a sector gone cold it waits on memory once for each
    // level; a pair is taken from the free list or the array's end as a box comes in, so the first pairs are mostly
    // those of the boxes that came first and stayed, near the root. A small tree is asked for whole, and then a walk
    // waits about once. No more than eight: a sector's scan asks for the first pairs of each tree of its layers, and
    // with twice as many the requests filled the processor's queue of misses and waited on it themselves, for less
    // than they saved the walk.
    static constexpr int RequestedPairs = 8;
    void RequestNodes() const {
        const int requested = std::min(static_cast<int>(pairs.size()), RequestedPairs);
        for (int pair = 0; pair < requested; ++pair) RequestLine(&pairs[pair]);
    }

    // Calls visit(data, key, box) for each box that meets `box`, in no particular order. The visitor must not change
    // the tree.
    template <class Visitor>
    void Visit(const Box& box, const Visitor& visit) const {
        if (IsEmpty() || !root.Meets(box)) return;
        if (root.IsLeaf()) {
            visit(root.GetData(), root.Key, static_cast<const Box&>(root));
            return;
        }
        // One stack, its first InlineDepth entries inline and those above them in `deeper`: a walk asks only its
        // size where it pushes and pops.
        constexpr int InlineDepth = 64;
        int32_t inlineStack[InlineDepth];
        std::vector<int32_t> deeper;  // for a tree grown deeper than that, which a steady one rarely is
        int size = 0;
        inlineStack[size++] = root.Link;
        while (size > 0) {
            int32_t pair;
            if (--size < InlineDepth) {
                pair = inlineStack[size];
            } else {
                pair = deeper.back();
                deeper.pop_back();
            }
            for (const Node& node : pairs[pair].Child) {
                if (!node.Meets(box)) continue;
                if (node.IsLeaf()) {
                    visit(node.GetData(), node.Key, static_cast<const Box&>(node));
                    continue;
                }
                // Asked for as it is put on the stack, so that it arrives while the walk goes on with the others.
                RequestLine(&pairs[node.Link]);
                if (size < InlineDepth)
                    inlineStack[size] = node.Link;
                else
                    deeper.push_back(node.Link);
                ++size;
            }
        }
    }

    // The same, a level of the tree at a time, in another order than Visit's, for a visitor to whom the order does not
    // matter. Each pair of nodes is asked for as it is queued and read only once the rest of its level has been, so
    // that in a sector gone cold a wide query waits on memory about once a level, however many pairs the level holds,
    // where going down one branch and then the other waits on each pair in turn.
    template <class Visitor>
    void VisitByLevels(const Box& box, const Visitor& visit) const {
        if (IsEmpty() || !root.Meets(box)) return;
        if (root.IsLeaf()) {
            visit(root.GetData(), root.Key, static_cast<const Box&>(root));
            return;
        }
        const Probe probe(box);
        // Nothing leaves the queue but by its head moving on: a walk queues each pair it reaches once.
        constexpr int InlineQueue = 256;  // more than a sector's crowded trees queue for a wide scan
        int32_t inlineQueue[InlineQueue];
        std::vector<int32_t> later;  // what comes after the first that many
        int queued = 0;
        const auto enqueue = [&](int32_t pair) {
            if (queued < InlineQueue)
                inlineQueue[queued] = pair;
            else
                later.push_back(pair);
            ++queued;
        };
        enqueue(root.Link);
        for (int head = 0; head < queued; ++head) {
            const int32_t pair = head < InlineQueue ? inlineQueue[head] : later[head - InlineQueue];
            for (const Node& node : pairs[pair].Child) {
                if (!probe.Meets(node)) continue;
                if (node.IsLeaf()) {
                    visit(node.GetData(), node.Key, static_cast<const Box&>(node));
                    continue;
                }
                RequestLine(&pairs[node.Link]);
                enqueue(node.Link);
            }
        }
    }

    // Checks that every node contains its children, that every parent and leaf is where it is recorded and that
    // nothing is lost or held twice; throws if not. For tests.
    void Validate() const;

private:
    // A node is the root or one child of a pair: -1 for the root, 2 × pair + side for a child.
    static constexpr int32_t RootNode = -1;
    static constexpr int32_t NoNode = -2;

    static constexpr int32_t NoLink = INT32_MIN;

    struct Node : Box {
        int32_t Link = NoLink;  // a branch's pair of children, at least 0; a leaf's owner's number, as ~data
        uint32_t Key = 0;       // a leaf's key, given by its owner

        bool IsLeaf() const { return Link < 0; }
        int32_t GetData() const { return ~Link; }
    };
    static_assert(sizeof(Node) == 32);

    // The box that a walk by levels tests the nodes against, which answers as Box::Meets does, NaNs included. With SSE
    // a test compares the bounds of all three axes at once, without a branch for each: a wide scan meets most of the
    // nodes it tests, each after all six comparisons. A walk down the branches with a small box turns most nodes away
    // at their first bound or two, and took more instructions with it.
    class Probe {
    public:
        explicit Probe(const Box& box)
#if defined(__SSE2__)
            : boxMax(_mm_setr_ps(box.Max.x, box.Max.y, box.Max.z, 0)),
              boxMin(_mm_setr_ps(box.Min.x, box.Min.y, box.Min.z, 0))
#else
            : box(box)
#endif
        {
        }

        bool Meets(const Node& node) const {
#if defined(__SSE2__)
            // A node's first 16 bytes hold its Min in their first three lanes, and the 16 from its 12th its Max; the
            // fourth lane of each, which holds something else, is left out of the answer.
            static_assert(offsetof(Node, Min) == 0 && offsetof(Node, Max) == 12 && sizeof(Vector3) == 12);
            const float* at = reinterpret_cast<const float*>(&node);
            const __m128 nodeMin = _mm_loadu_ps(at), nodeMax = _mm_loadu_ps(at + 3);
            const __m128 met = _mm_and_ps(_mm_cmple_ps(nodeMin, boxMax), _mm_cmpge_ps(nodeMax, boxMin));
            return (_mm_movemask_ps(met) & 7) == 7;
#else
            return node.Meets(box);
#endif
        }

    private:
#if defined(__SSE2__)
        __m128 boxMax, boxMin;  // in the first three lanes
#else
        Box box;
#endif
    };

    struct alignas(64) Pair {
        Node Child[2];
    };

    Node& At(int32_t node) { return node == RootNode ? root : pairs[node >> 1].Child[node & 1]; }
    // Puts a node's contents at `node`, and tells its children or its owner where it now is.
    void Put(const Node& contents, int32_t node);
    int32_t NewPair();
    int32_t FindSibling(const Box& box);
    void Grow(int32_t node, const Box& box);
    void Refit(int32_t node);
    void ValidateBelow(const Node& node, int32_t at, std::vector<bool>& seen) const;

    // What a walk reads first, in the tree's first cache line.
    Node root;
    std::vector<Pair> pairs;
    int count = 0;
    std::vector<int32_t> parentOf;  // by pair: the node that branches into it
    std::vector<int32_t> freePairs;
    std::vector<int32_t> nodeOf;  // by the owner's number: its leaf, NoNode if it has none
};
