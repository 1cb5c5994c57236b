#pragma once

#include <algorithm>

// Where a fleet stood when the universe benchmark's observer last saw it set out, and the farthest it has been from
// there since. The observer samples the fleets only every half minute of play, and a fleet that flies to and fro on a
// beat that divides that, such as a patrol between two nodes a few hundred metres apart in a sector away from the
// camera (where the fleet moves in steps of half a second), is seen at the same spot at every sample. Tracked on
// every frame, the farthest distance tells such a fleet from one that stands still.
template <typename Position>
class StillSpell {
public:
    StillSpell() = default;
    explicit StillSpell(Position anchor) : anchor(anchor) {}

    const Position& Anchor() const { return anchor; }

    template <typename DistanceOf>
    void Track(const Position& at, DistanceOf distance) {
        farthest = std::max(farthest, static_cast<double>(distance(anchor, at)));
    }

    // Whether the fleet has been, or now is, farther than reach from where the spell began.
    template <typename DistanceOf>
    bool HasLeft(const Position& at, DistanceOf distance, double reach) const {
        return farthest > reach || static_cast<double>(distance(anchor, at)) > reach;
    }

private:
    Position anchor{};
    double farthest = 0;
};
