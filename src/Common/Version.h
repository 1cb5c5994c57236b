#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A three-part version of the game or of the save format.
struct Version {
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Build = 0;

    auto operator<=>(const Version&) const = default;
    std::string ToString() const {
        return std::to_string(Major) + '.' + std::to_string(Minor) + '.' + std::to_string(Build);
    }
};
