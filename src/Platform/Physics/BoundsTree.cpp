#include "Platform/Physics/BoundsTree.h"

#include <stdexcept>
#include <utility>

#include <glm/common.hpp>

namespace {

using Box = BoundsTree::Box;

Box Merged(const Box& a, const Box& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

// Half the surface: what a box costs a walk, since that is about how often walks meet it.
float Area(const Box& box) {
    const Vector3 size = box.Max - box.Min;
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

}  // namespace

bool BoundsTree::Box::Contains(const Box& other) const {
    return Min.x <= other.Min.x && Min.y <= other.Min.y && Min.z <= other.Min.z && Max.x >= other.Max.x &&
           Max.y >= other.Max.y && Max.z >= other.Max.z;
}

void BoundsTree::Insert(int data, const Box& box, uint32_t key) {
    if (data < 0) throw std::invalid_argument("a box's number is at least 0");
    if (data >= std::ssize(nodeOf)) nodeOf.resize(data + 1, NoNode);
    if (nodeOf[data] != NoNode) throw std::logic_error("the tree already holds that box");
    Node leaf;
    static_cast<Box&>(leaf) = box;
    leaf.Link = ~data;
    leaf.Key = key;
    if (count++ == 0) return Put(leaf, RootNode);

    // The leaf and the node it joins become the children of a new pair, and the node a branch above them.
    const int32_t at = FindSibling(box);
    const int32_t pair = NewPair();
    const Node sibling = At(at);
    Put(sibling, 2 * pair);
    Put(leaf, 2 * pair + 1);
    parentOf[pair] = at;
    Node& branch = At(at);
    static_cast<Box&>(branch) = Merged(sibling, box);
    branch.Link = pair;
    branch.Key = 0;
    Grow(at, box);
}

void BoundsTree::Remove(int data) {
    if (!Holds(data)) throw std::logic_error("the tree does not hold that box");
    const int32_t node = std::exchange(nodeOf[data], NoNode);
    --count;
    if (node == RootNode) {
        root = {};
        return;
    }
    // The sibling takes the place of the branch above the two.
    const int32_t pair = node >> 1;
    const int32_t branch = parentOf[pair];
    Put(pairs[pair].Child[(node & 1) ^ 1], branch);
    parentOf[pair] = NoNode;
    freePairs.push_back(pair);
    Refit(branch);
}

bool BoundsTree::Update(int data, Box& held, Box box, Vector3 velocity, float margin) {
    if (held.Contains(box)) return false;
    if (!Holds(data)) throw std::logic_error("the tree does not hold that box");
    const uint32_t key = At(nodeOf[data]).Key;
    box.Min -= Vector3(margin);
    box.Max += Vector3(margin);
    for (int axis = 0; axis < 3; ++axis) (velocity[axis] > 0 ? box.Max : box.Min)[axis] += velocity[axis];
    Remove(data);
    Insert(data, box, key);
    held = box;
    return true;
}

void BoundsTree::Put(const Node& contents, int32_t node) {
    const Node copy = contents;  // `contents` may lie in the node it is put in
    At(node) = copy;
    if (!copy.IsLeaf())
        parentOf[copy.Link] = node;
    else if (copy.Link != NoLink)
        nodeOf[copy.GetData()] = node;
}

int32_t BoundsTree::NewPair() {
    if (!freePairs.empty()) {
        const int32_t pair = freePairs.back();
        freePairs.pop_back();
        return pair;
    }
    pairs.emplace_back();
    parentOf.push_back(NoNode);
    return static_cast<int32_t>(pairs.size() - 1);
}

// Goes down from the root to where the box adds least to the areas of the branches above it: beside a node, it
// makes that node's area its new branch's and adds to every branch above.
int32_t BoundsTree::FindSibling(const Box& box) {
    int32_t at = RootNode;
    while (true) {
        const Node& node = At(at);
        if (node.IsLeaf()) return at;
        const float joined = Area(Merged(node, box));
        const float here = 2 * joined;
        const float inherited = 2 * (joined - Area(node));
        const Pair& below = pairs[node.Link];
        float cost[2];
        for (int side = 0; side < 2; ++side) {
            const Node& child = below.Child[side];
            const float grown = Area(Merged(child, box));
            cost[side] = inherited + (child.IsLeaf() ? grown : grown - Area(child));
        }
        if (here < cost[0] && here < cost[1]) return at;
        at = 2 * node.Link + (cost[1] < cost[0] ? 1 : 0);
    }
}

// The branches above `node` take in `box`, up to the first that holds it already.
void BoundsTree::Grow(int32_t node, const Box& box) {
    while (node != RootNode) {
        node = parentOf[node >> 1];
        Node& above = At(node);
        if (above.Contains(box)) return;
        static_cast<Box&>(above) = Merged(above, box);
    }
}

// The branches above `node` shrink to their children, up to the first that does not change.
void BoundsTree::Refit(int32_t node) {
    while (node != RootNode) {
        node = parentOf[node >> 1];
        Node& above = At(node);
        const Pair& below = pairs[above.Link];
        const Box fitted = Merged(below.Child[0], below.Child[1]);
        if (fitted.Min == above.Min && fitted.Max == above.Max) return;
        static_cast<Box&>(above) = fitted;
    }
}

void BoundsTree::Validate() const {
    std::vector<bool> seen(nodeOf.size());
    if (!IsEmpty()) ValidateBelow(root, RootNode, seen);
    int held = 0;
    for (size_t data = 0; data < nodeOf.size(); ++data) {
        if (nodeOf[data] == NoNode) continue;
        if (!seen[data]) throw std::logic_error("a box is recorded where the tree does not hold it");
        ++held;
    }
    if (held != count) throw std::logic_error("the tree's count is not what it holds");
    size_t used = 0;
    for (int32_t parent : parentOf) used += parent != NoNode;
    if (used + freePairs.size() != pairs.size()) throw std::logic_error("a pair is neither used nor free");
}

void BoundsTree::ValidateBelow(const Node& node, int32_t at, std::vector<bool>& seen) const {
    if (node.IsLeaf()) {
        const int32_t data = node.GetData();
        if (node.Link == NoLink || data >= std::ssize(nodeOf) || nodeOf[data] != at || seen[data])
            throw std::logic_error("a leaf is not where it is recorded");
        seen[data] = true;
        return;
    }
    if (node.Link >= std::ssize(pairs) || parentOf[node.Link] != at)
        throw std::logic_error("a pair is not where it is recorded");
    for (int side = 0; side < 2; ++side) {
        const Node& child = pairs[node.Link].Child[side];
        if (!node.Contains(child)) throw std::logic_error("a branch does not contain its child");
        ValidateBelow(child, 2 * node.Link + side, seen);
    }
}
