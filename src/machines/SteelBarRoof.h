#pragma once
#include "machines/SteelBar.h"

namespace game {

// A steel bar of the Roof row of SteelBar's variant table.
class SteelBarRoof : public SteelBar {
public:
    SteelBarRoof() : SteelBar(Kind::Roof) {}
    static void describe(plat::Schema<SteelBarRoof>& s);
    std::string typeName() const override { return "SteelBarRoof"; }
};

}  // namespace game
