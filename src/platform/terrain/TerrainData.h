#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vec3.h"

namespace plat {

// A square height map: resolution x resolution samples of normalised height
// (0 = the terrain's base, 1 = its full height size.y), spread evenly over
// size.x by size.z world units. Patches are read and written as [row][column]
// with row = sample z and column = sample x. Written heights are clamped to
// [0, 1]. A patch reaching outside the map is a Fault and changes nothing.
class TerrainData {
public:
    using Patch = std::vector<std::vector<float>>;

    TerrainData(int resolution, Vec3 size);

    int resolution() const noexcept { return resolution_; }
    Vec3 size() const noexcept { return size_; }
    void setSize(Vec3 s);

    Patch heights(int x, int z, int width, int height) const;
    void setHeights(int x, int z, const Patch& patch);
    // Normalised height of one sample (indices clamped into the map).
    float normalizedAt(int x, int z) const;
    // Height of one sample in world units above the terrain's base (indices clamped).
    float heightAt(int x, int z) const { return normalizedAt(x, z) * size_.y; }
    // World-unit height at a point given in the terrain's own x/z (0..size), bilinear between samples.
    float interpolatedHeight(float localX, float localZ) const;

    // A deep copy: heights and sizes; edits to one never reach the other.
    std::shared_ptr<TerrainData> clone() const;

    // Row-major [z][x] samples, read live by the terrain collider.
    const float* samples() const noexcept { return samples_.data(); }
    // Changes with every write.
    std::uint64_t version() const noexcept { return version_; }

private:
    void checkPatch(int x, int z, int width, int height, const char* what) const;
    int resolution_;
    Vec3 size_;
    std::vector<float> samples_;
    std::uint64_t version_ = 0;
};

}  // namespace plat
