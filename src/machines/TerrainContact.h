#pragma once

namespace game {

// The terrain tool's shared contact flag (`TerrainTool.isTerrain`), reached by
// name: the tool lives beside the machines, not below them. Reads false and
// writes nothing while no terrain tool is registered.
struct TerrainContact {
    static bool isTerrain();
    static void setIsTerrain(bool on);
};

}  // namespace game
