#pragma once
#include "machines/IncreaseNewWall.h"

namespace game {

// The upper-floor wall: total 4, rises while its local y is at most 0 and is
// finished at -0.1 or above.
class IncreaseNewWallUpperFloor : public IncreaseNewWall {
public:
    IncreaseNewWallUpperFloor();
    static void describe(plat::Schema<IncreaseNewWallUpperFloor>& s);
    std::string typeName() const override { return "IncreaseNewWallUpperFloor"; }
};

}  // namespace game
