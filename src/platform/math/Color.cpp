/*
 * Parses six or eight hex digits, with or without a leading #, into a Color, and writes out only
 * once all digits have proved valid.
 */
#include "platform/math/Color.h"

namespace plat {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Color::fromHex(std::string_view hex, Color& out) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha keeps 1 when just six digits are given.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // For example, "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace plat
