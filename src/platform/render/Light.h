#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/world/Behaviour.h"

namespace plat {

// The sun: shines along its object's forward axis. The window uses the first
// active and enabled one, else a default sun from the upper left.
class Light : public Behaviour {
public:
    Color color{1.f, 0.96f, 0.88f, 1.f};
    float intensity = 1.f;
    bool castShadows = true;

    std::string typeName() const override { return "Light"; }
};

}  // namespace plat
