/*
 * Registers a road level's two stage objects and the shared instance through which
 * SandScript::activeNextLevel swaps them.
 */
#include "machines/RoadMakerLevel.h"

namespace game {

void RoadMakerLevel::describe(plat::Schema<RoadMakerLevel>& s) {
    s.staticField("instance", &instance);
    s.field("TruckLevel", &RoadMakerLevel::TruckLevel);
    s.field("RoadLevel", &RoadMakerLevel::RoadLevel);
}

GB_COMPONENT(RoadMakerLevel);

}  // namespace game
