#pragma once
#include "machines/SteelBar.h"

namespace game {

// A steel bar of the Train row of SteelBar's variant table.
class TrainBar : public SteelBar {
public:
    TrainBar() : SteelBar(Kind::Train) {}
    static void describe(plat::Schema<TrainBar>& s);
    std::string typeName() const override { return "TrainBar"; }
};

}  // namespace game
