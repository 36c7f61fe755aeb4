#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/world/Behaviour.h"

namespace plat {

// An outline round its object's renderers; the window draws it while enabled
// and width > 0. Logic only sets the look.
class OutlineEffect : public Behaviour {
public:
    float width = 2.f;  // pixels
    Color color{1, 1, 1, 1};

    std::string typeName() const override { return "OutlineEffect"; }
};

}  // namespace plat
