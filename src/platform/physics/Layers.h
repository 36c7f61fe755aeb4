#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace plat {

// A set of layers, one bit per layer index (0..31).
using LayerMask = std::uint32_t;

// The game's layer table: names of the 32 layers and which pairs collide.
// Starts with a built-in table; load() replaces it from the text of
// assets/config/layers.json:
//   { "format": 1, "layers": ["Default", "TransparentFX", "Ignore Raycast", ...],
//     "ignore": [["Vehicle", "Water"], ...] }
// A broken file changes nothing and says why.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr LayerMask kAll = 0xffffffffu;
    // What a ray or overlap query hits when no mask is given: all but "Ignore Raycast".
    static constexpr LayerMask kDefaultQuery = ~(1u << kIgnoreRaycast);

    // -1 for an unknown name.
    static int nameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string layerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static LayerMask mask(std::initializer_list<std::string_view> names);
    static bool collides(int a, int b);
    static void setCollides(int a, int b, bool on);

    static Status load(std::string_view jsonText, std::string_view fileName = "layers.json");
    // Back to the built-in table.
    static void reset();
};

}  // namespace plat
