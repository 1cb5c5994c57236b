#pragma once

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Fleet;
class Unit;

// What a pilot takes for an obstacle. Each of its looks asks its own question of one set of rules: the probe along
// its nose and the sweep along its course look for fixed hulls, the touch check for any hull the ship is against, and
// the sweep along its straight way and the obstacle grid weigh a ship by its course against the pilot's. What the
// pilot passes over (the unit it flies to, the ship it attacks) is decided once a frame.
class NpcObstacles {
public:
    static constexpr float CruisingSpeed = 5;     // m/s: a fleet this fast cruises, a ship slower than this stands
    static constexpr float SameCourseDot = 0.8f;  // a course this near ours, or its reverse, runs along our way

    // Another ship's course against our way, by its velocity; a ship with no velocity at all is still.
    enum class Course { Still, Crossing, SameWay, HeadOn };
    static Course GetCourse(Vector3 velocity, Vector3 way);

    // A ship met across our way, or stamped on a cell of the grid, as both judge it.
    enum class ShipInWay {
        Clear,    // it crosses our way, or is a mate of a cruising fleet and flies along with us
        SameWay,  // it flies our way ahead of us
        Blocks,   // it stands, or comes at us head on
    };
    // `cruisingMate`: it is a ship of our own fleet, and the fleet cruises.
    static ShipInWay JudgeShip(Vector3 velocity, float speed, Vector3 way, bool cruisingMate);

    // The blocking cost, 0 to 1, of a passable grid cell stamped with `blocker` (its fleet and its velocity then)
    // at `cost`, for a ship of `fleet` travelling along `way`. Every pilot reads the grid alike, so nothing is
    // passed over here but the ship itself.
    static float GetCellCost(Ref<Unit> unit, Ref<Fleet> fleet, Ref<Unit> blocker, Ref<Fleet> blockingFleet,
                             Vector3 blockerVelocity, float cost, Vector3 way);

    NpcObstacles() = default;
    // `flownTo`: the unit the fleet flies to; `docking`: the fleet docks at it; `attacked`: the unit it attacks, if
    // it is on the offensive, passed over only if it is a ship.
    NpcObstacles(Ref<Unit> self, Ref<Fleet> fleet, Ref<Unit> flownTo, bool docking, Ref<Unit> attacked);

    // A station or other fixed body in the way of the probe ahead or of the sweep along the course, save the unit the
    // fleet flies to: a station flown to but not docked at is found by the check of the straight way instead.
    bool IsFixedHull(const Unit& other) const;
    // A hull the ship is against: a station or other fixed body, or another ship, save the unit the fleet flies to and
    // the ship it attacks, which it flies its runs at.
    bool IsTouchedHull(const Unit& other) const;
    // `other` met `distance` along the straight way, in direction `way`, of a ship flying at `ownSpeed`. A ship the
    // fleet flies to, a station it docks at and the ship it attacks never block it.
    bool BlocksWay(const Unit& other, Vector3 way, float distance, float ownSpeed) const;

private:
    Ref<Unit> self;
    Ref<Fleet> fleet;
    Ref<Unit> flownTo;       // passed over by the probe ahead, the sweep along the course and the touch check
    Ref<Unit> flownToInWay;  // a ship flown to, or a station docked at: passed over by the check of the way
    Ref<Unit> attacked;      // passed over by the touch check and by the check of the way
};
