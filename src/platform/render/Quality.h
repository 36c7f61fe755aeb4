#pragma once
#include <string>
#include <vector>

namespace plat::Quality {

// Graphics quality level, 0 (lowest) .. names().size() - 1. Not stored: every
// run starts at the default. The window reads it for shadow size and detail.
int level();
void setLevel(int level);  // clamped into range
const std::vector<std::string>& names();
int defaultLevel();
// Makes `level` the default (and the current level): the window does so for
// the graphics driver it finds. Back to the built-in default in a fresh run.
void setDefaultLevel(int level);
// The level a software rasteriser (no GPU) starts at: the one that holds 60 fps on two cores.
int softwareLevel();

// What a level draws. Lower levels give up picture for fill rate, which is
// what a software rasteriser pays for.
struct Detail {
    float renderScale;   // 3D scene resolution, of the window's (the UI stays sharp)
    int shadowSize;      // shadow map texels a side; 0: no shadows
    float shadowRadius;  // metres around the view that the shadow map covers
    bool skyGradient;    // false: a plain clear in the horizon colour, no sky pass
    float coarseBelow;   // on-screen radius in pixels below which round shapes use the coarse mesh
};
Detail detail(int level);
inline Detail detail() { return detail(level()); }

}  // namespace plat::Quality
