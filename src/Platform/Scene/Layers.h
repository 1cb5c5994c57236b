#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A set of the 32 layers. In content it is a list of layer names, or "Everything".
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

// The layers' names and which of them touch one another, from content/Layers.yaml.
namespace Layers {

std::optional<int> Find(std::string_view name);
int Named(std::string_view name);  // throws for an unknown name
const std::string& NameOf(int layer);
LayerMask ContactsOf(int layer);  // the layers that it collides with or triggers

}  // namespace Layers
