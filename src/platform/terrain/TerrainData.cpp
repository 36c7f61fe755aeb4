/*
 * Keeps a square grid of heights from 0 to 1, stored row by row along z, and scales them by the
 * size only when interpolating. Patch reads and writes go through one bounds check that throws
 * before any sample is touched. Edits to size or samples are recorded as numbered regions in a
 * ring, from which a reader that kept an earlier version number can get the area changed since.
 */
#include "platform/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Fault.h"

namespace plat {

TerrainData::TerrainData(int resolution, Vec3 size)
    : resolution_(std::max(resolution, 2)),
      size_(size),
      samples_(static_cast<std::size_t>(resolution_) * static_cast<std::size_t>(resolution_), 0.f) {}

void TerrainData::setSize(Vec3 s) {
    size_ = s;
    remember({0, 0, resolution_ - 1, resolution_ - 1});
}

// The ring holds the last kRemembered changes, those numbered oldestKnown_ + 1 to version_. With 4
// slots and version 10, changes 7 to 10 remain and oldestKnown_ is 6.
void TerrainData::remember(Region r) {
    ++version_;
    changes_[version_ % kRemembered] = r;
    if (version_ - oldestKnown_ > kRemembered) oldestKnown_ = version_ - kRemembered;
}

// Returns one rectangle covering every later change, which may include untouched samples. No value
// means the history cannot tell, so the caller must treat the whole map as changed.
std::optional<TerrainData::Region> TerrainData::changedSince(std::uint64_t version) const {
    if (version > version_) return std::nullopt;  // another map's count
    if (version < oldestKnown_) return std::nullopt;
    Region out;
    for (std::uint64_t v = version + 1; v <= version_; ++v) {
        const Region& r = changes_[v % kRemembered];
        if (out.empty()) {
            out = r;
            continue;
        }
        out.x0 = std::min(out.x0, r.x0);
        out.z0 = std::min(out.z0, r.z0);
        out.x1 = std::max(out.x1, r.x1);
        out.z1 = std::max(out.z1, r.z1);
    }
    return out;
}

bool TerrainData::contains(int x, int z, int width, int height) const noexcept {
    // Subtracting the width instead of adding it to x keeps a huge x from overflowing. With 33
    // samples and width 4, the last valid x is 29.
    return width > 0 && height > 0 && x >= 0 && z >= 0 && x <= resolution_ - width && z <= resolution_ - height;
}

void TerrainData::checkPatch(int x, int z, int width, int height, const char* what) const {
    if (!contains(x, z, width, height))
        throw Fault(std::string(what) + ": patch at column " + std::to_string(x) + ", row " + std::to_string(z) +
                    " of " + std::to_string(width) + " x " + std::to_string(height) +
                    " samples is outside the height map of " + std::to_string(resolution_) + " x " +
                    std::to_string(resolution_));
}

TerrainData::Patch TerrainData::heights(int x, int z, int width, int height) const {
    checkPatch(x, z, width, height, "read heights");
    Patch out(static_cast<std::size_t>(height), std::vector<float>(static_cast<std::size_t>(width)));
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            out[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                samples_[static_cast<std::size_t>((z + r) * resolution_ + x + c)];
    return out;
}

void TerrainData::readHeights(int x, int z, int width, int height, Patch& out) const {
    checkPatch(x, z, width, height, "read heights");
    out.resize(static_cast<std::size_t>(height));
    for (int r = 0; r < height; ++r) {
        auto& row = out[static_cast<std::size_t>(r)];
        row.resize(static_cast<std::size_t>(width));
        const float* src = samples_.data() + static_cast<std::size_t>((z + r) * resolution_ + x);
        std::copy(src, src + width, row.begin());
    }
}

// Both checks come before the first write, so a throw leaves the map and its version as they were.
// An empty patch has width 0 and is refused by checkPatch.
void TerrainData::setHeights(int x, int z, const Patch& patch) {
    const int height = static_cast<int>(patch.size());
    const int width = height ? static_cast<int>(patch[0].size()) : 0;
    for (auto& row : patch)
        if (static_cast<int>(row.size()) != width) throw Fault("write heights: rows of the patch differ in length");
    checkPatch(x, z, width, height, "write heights");
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            float v = patch[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // NaN is tested apart because clamp would let it through.
            samples_[static_cast<std::size_t>((z + r) * resolution_ + x + c)] =
                std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
        }
    // Region corners are inclusive, hence the - 1.
    remember({x, z, x + width - 1, z + height - 1});
}

float TerrainData::normalizedAt(int x, int z) const {
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    return samples_[static_cast<std::size_t>(z * resolution_ + x)];
}

// With 5 samples over a size of 100, localX 30 gives fx 1.2: column 1, blended 0.2 towards column
// 2. Points off the map take the height of the nearest edge.
float TerrainData::interpolatedHeight(float localX, float localZ) const {
    const float n = static_cast<float>(resolution_ - 1);
    float fx = size_.x > 0 ? std::clamp(localX / size_.x, 0.f, 1.f) * n : 0.f;
    float fz = size_.z > 0 ? std::clamp(localZ / size_.z, 0.f, 1.f) * n : 0.f;
    int x0 = static_cast<int>(fx), z0 = static_cast<int>(fz);
    float tx = fx - static_cast<float>(x0), tz = fz - static_cast<float>(z0);
    // On the far edge x0 + 1 lies outside the grid; normalizedAt clamps it back.
    float h00 = normalizedAt(x0, z0), h10 = normalizedAt(x0 + 1, z0);
    float h01 = normalizedAt(x0, z0 + 1), h11 = normalizedAt(x0 + 1, z0 + 1);
    float a = h00 + (h10 - h00) * tx, b = h01 + (h11 - h01) * tx;
    return (a + (b - a) * tz) * size_.y;
}

std::shared_ptr<TerrainData> TerrainData::clone() const {
    auto c = std::make_shared<TerrainData>(resolution_, size_);
    c->samples_ = samples_;
    return c;
}

}  // namespace plat
