/*
 * Builds run-time pictures as tightly packed RGBA bytes, either by decoding a PNG through
 * stb_image or by repeating one colour. Decoding rejects bad input in stages, cheapest first, and
 * hands out the picture as const once it is filled.
 */
#include "platform/ui/PixelImage.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <string>

namespace plat {

Result<std::shared_ptr<const PixelImage>> PixelImage::decodePng(std::span<const std::uint8_t> bytes) {
    using R = Result<std::shared_ptr<const PixelImage>>;
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test must come first, because memcmp reads eight bytes.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return R::failure("not a PNG image");
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return R::failure("PNG too large");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, n = 0;
    // Reads the dimensions without decoding the pixels, so an oversized picture is refused before
    // its memory is allocated. At the limit, 2048 x 2048 x 4 is 16,777,216 bytes.
    if (!stbi_info_from_memory(data, size, &w, &h, &n))
        return R::failure(std::string("unreadable PNG (") + stbi_failure_reason() + ")");
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return R::failure("PNG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels, at most " +
                          std::to_string(kMaxSide) + " a side");
    // The final 4 requests RGBA output whatever the source holds; n still receives the source's
    // own channel count.
    stbi_uc* px = stbi_load_from_memory(data, size, &w, &h, &n, 4);
    if (!px) return R::failure(std::string("unreadable PNG (") + stbi_failure_reason() + ")");
    auto img = std::make_shared<PixelImage>();
    img->width = w;
    img->height = h;
    // The pixels are copied because px belongs to stb_image and is released with its own function.
    img->rgba.assign(px, px + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(px);
    return R(std::shared_ptr<const PixelImage>(std::move(img)));
}

// The colour is packed with red in the top byte: 0xFF8000FF becomes the bytes 255, 128, 0, 255.
std::shared_ptr<const PixelImage> PixelImage::filled(int w, int h, std::uint32_t rgba) {
    auto img = std::make_shared<PixelImage>();
    img->width = w;
    img->height = h;
    img->rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < img->rgba.size(); i += 4) {
        img->rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        img->rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        img->rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        img->rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return img;
}

}  // namespace plat
