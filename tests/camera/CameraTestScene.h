#pragma once
// A target at the origin facing +z and a camera 10 units behind it at ground
// level; the camera component is added before the objects go active.
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/testing/Harness.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game::testing {

constexpr float kDt = 1.f / 64;  // harness frame, seconds

template <class Cam>
struct CameraScene {
    plat::testing::Harness h;
    plat::SceneObject& target = h.object("Target");
    plat::SceneObject* pivot = nullptr;
    Cam* cam = nullptr;

    template <class Configure>
    explicit CameraScene(Configure configure) {
        cam = &h.spawn<Cam>("Camera", [&](Cam& c) {
            c.transform().setPosition({0, 0, -10});
            c.target = plat::Ref<plat::SceneObject>(target);
            configure(c);
        });
    }
    CameraScene() : CameraScene([](Cam&) {}) {}

    plat::Transform& camera() { return cam->transform(); }
    plat::ScriptedInput& input() { return plat::InputSystem::of(h.world()).scripted(); }
    // Moves the target by `step` before each of `n` frames.
    void drive(plat::Vec3 step, int n) {
        for (int i = 0; i < n; ++i) {
            target.transform().setPosition(target.transform().position() + step);
            h.frames(1);
        }
    }
    float targetYaw() { return plat::M::signedAngle(target.transform().localEulerAngles().y); }
};

inline bool finite(plat::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace game::testing
