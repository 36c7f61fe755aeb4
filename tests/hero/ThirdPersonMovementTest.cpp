/*
 * Drives two movement components with scripted input and reads back where they end up. The walker
 * turns the vertical axis into forward motion and picks its animation state from it; the flyer
 * rises or sinks while a key is down. Input set on the scripted device stays until changed, so
 * runFor decides how long it is held.
 */
#include "hero/ThirdPersonMovement.h"

#include <gtest/gtest.h>

#include "hero/FpsMovement.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"

using namespace plat;
using namespace game;

TEST(ThirdPersonMovementTest, WalksForwardOnlyAndCrossFadesBetweenIdleAndWalking) {
    plat::testing::Harness h;
    auto& cam = h.object("Camera");
    auto& o = h.object("Walker");
    o.setActive(false);
    // A kinematic body ignores gravity, so a change of position can only come from the component.
    o.add<RigidBody>().setKinematic(true);
    auto& model = h.object("Model", &o.transform());
    auto& a = model.add<AnimationController>();
    a.clips = {AnimationClip{}, AnimationClip{}};
    a.clips[0].name = "idle";
    a.clips[1].name = "walk";
    // Each state finds its clip by name, so these must match the names given to the clips above.
    a.states = {{"Idle", "idle", 1, 0}, {"Walk", "walk", 1, 0}};
    auto& m = o.add<ThirdPersonMovement>();
    m.mainCamera = Ref<Transform>(cam.transform());
    o.setActive(true);
    auto& in = InputSystem::of(h.world()).scripted();

    in.setAxis("Vertical", -1);
    h.runFor(1);
    EXPECT_EQ(o.transform().position(), Vec3(0, 0, 0)) << "no walking backwards";
    in.setAxis("Vertical", 1);
    h.runFor(1);
    EXPECT_NEAR(o.transform().position().z, 6.f, 0.2f) << "6 units per second";
    EXPECT_EQ(a.currentState(), "Walk");
    in.setAxis("Vertical", 0);
    // Two frames are enough for the state to return to Idle once the axis is released.
    h.frames(2);
    EXPECT_EQ(a.currentState(), "Idle");
}

TEST(FpsMovementTest, FlyingRisesWhileSpaceIsHeldAndSinksOnC) {
    plat::testing::Harness h;
    auto& m = h.spawn<FpsMovement>("Flyer", [](FpsMovement& f) { f.fly = true; });
    auto& in = InputSystem::of(h.world()).scripted();
    h.frames(1);
    in.keyDown(KeyCode::Space);
    h.runFor(1);
    in.keyUp(KeyCode::Space);
    float up = m.transform().position().y;
    EXPECT_GT(up, 5.f);
    // The key that makes the flyer sink.
    in.keyDown(99);
    h.runFor(0.5);
    in.keyUp(99);
    // Only the direction is checked, against the height reached when Space was let go.
    EXPECT_LT(m.transform().position().y, up);
}
