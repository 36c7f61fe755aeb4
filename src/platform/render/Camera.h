#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/world/Behaviour.h"

namespace plat {

// A view into the world from its object's pose, looking along forward (+z).
class Camera : public Behaviour {
public:
    enum class Clear { Sky, SolidColor, DepthOnly };

    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.3f;     // metres
    float farClip = 1000.f;    // metres
    Clear clear = Clear::Sky;
    Color clearColor{0.529f, 0.710f, 0.878f, 1.f};  // the sky's horizon
    // Bit n set: objects on layer n are drawn. -1 draws every layer.
    int cullingMask = -1;
    // Part of the window drawn into, in 0..1 of its width and height (origin bottom left).
    Rect viewport{0, 0, 1, 1};
    // Higher depth draws later (on top).
    float depth = 0.f;

    bool drawsLayer(int layer) const noexcept {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u);
    }

    // The enabled, active camera tagged "MainCamera" (first made wins), else
    // the enabled, active camera of highest depth; null when there is none.
    static Camera* main();

    std::string typeName() const override { return "Camera"; }
};

}  // namespace plat
