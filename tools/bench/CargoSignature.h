#pragma once

#include <cstdint>

// What the holds of a ship or a fleet carry, as one number that the universe benchmark compares from one sample to
// the next: a trade or a haul changes it. It is unsigned, so that a long hold wraps round as it is meant to, where a
// signed sum would overflow.
class CargoSignature {
public:
    void Add(int quantity) { value = value * 31 + static_cast<uint64_t>(quantity); }
    uint64_t Get() const { return value; }

private:
    uint64_t value = 0;
};
