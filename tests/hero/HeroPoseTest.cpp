#include "hero/HeroPose.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/Harness.h"

using namespace plat;
using namespace game;

// Every hero of a level (the plain hero and the five superheroes) is a model
// whose pose follows its motion: standing, walking over the ground, flying
// high above it; the carry layer lifts the arms.
TEST(HeroPoseTest, EveryHeroStandsWalksAndFliesAsItMoves) {
    for (const char* file : {"hero-plain", "hero-0", "hero-1", "hero-2", "hero-3", "hero-4"}) {
        plat::testing::Harness h;
        auto& ground = h.object("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.add<BoxCollider>().size = {100, 1, 100};
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneObject& hero = instantiate(Template(assets, std::string("prefabs/heroes/") + file + ".json"));
        hero.setActive(true);
        auto& anim = *hero.get<AnimationController>();
        auto& pose = *hero.get<HeroPose>();
        h.frames(4);
        EXPECT_EQ(anim.currentState(), "Idle") << file;
        Transform& arm = *hero.transform().find("Rig/ShoulderR");

        for (int i = 0; i < 32; ++i) {  // 2 m/s along z
            hero.transform().setPosition(hero.transform().position() + Vec3{0, 0, 2.f / 64});
            h.frames(1);
        }
        EXPECT_TRUE(pose.walking()) << file;
        EXPECT_EQ(anim.currentState(), "Walk") << file;
        float swing = arm.localEulerAngles().x;
        h.frames(13);  // about a fifth of a stride later the arm has swung
        EXPECT_GT(std::abs(M::deltaAngle(swing, arm.localEulerAngles().x)), 5.f) << file;

        hero.transform().setPosition({0, 6, 0});
        h.frames(30);
        EXPECT_TRUE(pose.flying()) << file;
        EXPECT_EQ(anim.currentState(), "Fly") << file;

        anim.setLayerWeight(1, 0.7f);  // carrying
        hero.transform().setPosition({0, 0, 0});
        h.frames(30);
        EXPECT_EQ(anim.currentState(), "Idle") << file;
        EXPECT_LT(M::signedAngle(arm.localEulerAngles().x), -40.f) << file << ": arms forward while carrying";
    }
}
