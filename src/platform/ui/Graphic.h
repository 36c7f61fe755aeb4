#pragma once
#include "platform/math/Color.h"
#include "platform/world/Behaviour.h"

namespace plat {

// Something the front end draws in its RectTransform. raycastTarget: it
// takes the pointer (and blocks what is under it).
class Graphic : public Behaviour {
public:
    Color colour = Color::white();
    bool raycastTarget = true;
};

}  // namespace plat
