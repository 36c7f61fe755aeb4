#pragma once
#include "platform/core/ProcessStatic.h"

namespace game {

// Whether the digging bucket touches the terrain now. The terrain tool sets it
// and the sand effects of the machines read it; it lives here, below both, and
// stays reflected as `TerrainTool.isTerrain`.
struct TerrainContact {
    static inline plat::ProcessStatic<bool> isTerrain{false};
};

}  // namespace game
