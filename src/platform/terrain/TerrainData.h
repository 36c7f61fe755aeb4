#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
    // The same read into `out` (resized, its rows' storage reused: no allocation on repeat).
    void readHeights(int x, int z, int width, int height, Patch& out) const;
    // True when the width x height patch at column x, row z lies inside the map.
    bool contains(int x, int z, int width, int height) const noexcept;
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

    // The box of samples [x0, x1] x [z0, z1] written since `version` (empty when
    // nothing was), or none when that far back is no longer remembered: then
    // treat the whole map as changed. Lets a drawer re-upload only the rows an
    // edit touched without comparing every sample.
    struct Region {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool empty() const noexcept { return x1 < x0 || z1 < z0; }
    };
    std::optional<Region> changedSince(std::uint64_t version) const;

private:
    void checkPatch(int x, int z, int width, int height, const char* what) const;
    void remember(Region r);
    static constexpr std::size_t kRemembered = 64;  // writes whose boxes are kept
    int resolution_;
    Vec3 size_;
    std::vector<float> samples_;
    std::uint64_t version_ = 0;
    std::array<Region, kRemembered> changes_{};  // change of version v at v % kRemembered
    std::uint64_t oldestKnown_ = 0;              // changes after this version are all kept
};

}  // namespace plat
