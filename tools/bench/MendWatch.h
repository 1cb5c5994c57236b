#pragma once

#include <limits>

// Whether a fleet is mending, from the health of its ships at each of the universe benchmark's samples. Out of the
// player's sector a ship is looked at, and so mends, only once every few seconds, and most samples fall in between:
// a fleet mends while its health rose in the last few seconds, not only since the last sample, or a long wait for
// repairs there would be taken for a fleet stuck in its tracks.
class MendWatch {
public:
    // Seconds after its health last rose in which a fleet still counts as mending: several times the few seconds
    // between two looks at a unit out of the player's sector.
    static constexpr double Lull = 10;

    // The fleet's health (hull and equipment of its ships together) at a sample taken at `now`; true while mending.
    bool Sample(double now, float health) {
        if (health > last) risenAt = now;
        last = health;
        return now - risenAt <= Lull;
    }

private:
    float last = 0;
    double risenAt = -std::numeric_limits<double>::infinity();
};
