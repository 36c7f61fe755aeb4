#pragma once

// GLSL 3.3 sources of the scene's programs.
namespace plat::shaders {

// Instanced primitives: directional sun with a shadow map, sky/ground ambient, horizon fog.
extern const char* const kLitVs;
extern const char* const kLitFs;
// Depth only, for the shadow map.
extern const char* const kDepthVs;
extern const char* const kDepthFs;
// A full-screen triangle on the far plane: the sky gradient and the sun's glow.
extern const char* const kSkyVs;
extern const char* const kSkyFs;
// One triangle over the whole target, with vUv 0..1 across it: the insets'
// masks and the stretch of a scaled scene.
extern const char* const kFullScreenVs;
// Lines, trails and particles: vertex colours with fog.
extern const char* const kUnlitVs;
extern const char* const kUnlitFs;

}  // namespace plat::shaders
