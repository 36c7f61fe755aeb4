/*
 * Tests three small components, each by its effect over simulated time. ForceScript pushes tagged
 * bodies near it when its object is switched on, DestroyObj removes its object 1 s after being
 * enabled, and Boat moves and rolls round the pose it started in.
 */
#include "hero/ForceScript.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "hero/Boat.h"
#include "hero/DestroyObj.h"
#include "platform/math/Mathf.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

namespace {
// Makes a body that floats at rest, so that the velocity it gets comes from the push.
SceneObject& stone(HeroRig& r, const std::string& name, const std::string& tag, Vec3 at) {
    auto& o = r.h.object(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.add<RigidBody>().setGravity(false);
    o.add<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    return o;
}
}  // namespace

TEST(ForceScriptTest, PushesOnlyStonesWithinItsRadiusAlongItsForward) {
    HeroRig r;
    // The crate is as close as the near stone, so its tag is what spares it; the far stone has the
    // tag but lies 9 units away.
    auto& near = stone(r, "Near", "stones", {1, 3, 0});
    auto& other = stone(r, "Crate", "Object", {-1, 3, 0});
    auto& far = stone(r, "Far", "stones", {9, 3, 0});
    r.h.frames(2);
    auto& push = r.h.object("Push");
    push.setActive(false);
    push.transform().setPosition({0, 3, 0});
    push.transform().setRotation(Quat::euler(0, 90, 0));  // forward is +x
    auto& f = push.add<ForceScript>();
    f.radius = 3;
    f.forceValue = 64;
    push.setActive(true);  // enabling pushes
    r.h.frames(2);
    EXPECT_GT(near.get<RigidBody>()->velocity().x, 0.5f);
    EXPECT_NEAR(near.get<RigidBody>()->velocity().z, 0.f, 1e-3f);
    EXPECT_EQ(other.get<RigidBody>()->velocity(), Vec3(0, 0, 0));
    EXPECT_EQ(far.get<RigidBody>()->velocity(), Vec3(0, 0, 0));
}

TEST(DestroyObjTest, RemovesItsObjectOneSecondAfterEachEnable) {
    HeroRig r;
    auto& fx = r.h.object("Effect");
    plat::Keep<plat::SceneObject> keep(fx);  // read after it is destroyed
    fx.setActive(false);
    fx.add<DestroyObj>();
    fx.setActive(true);
    // 0.95 s and then 1.05 s lie on both sides of the 1 s delay.
    r.h.runFor(0.95);
    EXPECT_FALSE(fx.destroyed());
    r.h.runFor(0.1);
    EXPECT_TRUE(fx.destroyed());
}

TEST(BoatTest, BobsRoundItsRestHeightAndRollsThreeDegrees) {
    HeroRig r;
    auto& b = r.h.spawn<Boat>("Boat", [](Boat& s) {
        s.transform().setPosition({2, 1, 3});
        s.waveSpeed = 2;
        s.moveDis = 0.5f;
    });
    float lo = 10, hi = -10, roll = 0;
    for (int i = 0; i < 64 * 4; ++i) {
        r.h.frames(1);
        Vec3 p = b.transform().position();
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
        // A roll of -3 degrees can read as 357, so the angle is made signed before its size is
        // taken.
        roll = std::max(roll, std::abs(M::signedAngle(b.transform().localEulerAngles().z)));
        ASSERT_FLOAT_EQ(p.x, 2.f);
    }
    EXPECT_FLOAT_EQ(b.orgY, 1.f);
    EXPECT_NEAR(lo, 0.5f, 0.01f);
    EXPECT_NEAR(hi, 1.5f, 0.01f);
    EXPECT_NEAR(roll, 3.f, 0.05f);
}
