#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Result.h"

namespace plat {

// A picture made at run time (a downloaded icon, an ad's image): RGBA, 8 bits
// a channel, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static constexpr int kMaxSide = 2048;
    // PNG bytes only (the signature is checked first), at most kMaxSide a side;
    // anything else is an error saying why.
    static Result<std::shared_ptr<const PixelImage>> decodePng(std::span<const std::uint8_t> bytes);
    // A plain w x h picture in one colour (stand-ins of the simulated ad networks).
    static std::shared_ptr<const PixelImage> filled(int w, int h, std::uint32_t rgba);
};

}  // namespace plat
