#pragma once
#include "machines/SteelBar.h"

namespace game {

// A steel bar of the ForTruck row of SteelBar's variant table.
class SteelBarForTruck : public SteelBar {
public:
    SteelBarForTruck() : SteelBar(Kind::ForTruck) {}
    static void describe(plat::Schema<SteelBarForTruck>& s);
    std::string typeName() const override { return "SteelBarForTruck"; }
};

}  // namespace game
