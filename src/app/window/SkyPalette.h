#pragma once

// The colours the scene is lit and fogged with, from the game's palette.
namespace plat::sky {

// Horizon #87B5E0, zenith #3B6EA8; the ground bounce is a warm earth.
inline constexpr float kHorizon[3] = {0x87 / 255.f, 0xB5 / 255.f, 0xE0 / 255.f};
inline constexpr float kZenith[3] = {0x3B / 255.f, 0x6E / 255.f, 0xA8 / 255.f};
inline constexpr float kGroundBounce[3] = {0.42f, 0.36f, 0.30f};
inline constexpr float kFogDensity = 0.0045f;  // per metre: ~35 % at 150 m

}  // namespace plat::sky
