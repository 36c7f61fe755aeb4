#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/testing/Harness.h"
#include "platform/world/Behaviour.h"

using namespace plat;

namespace {
int countWheels(Transform& t) {
    int n = static_cast<int>(t.object().getAll<WheelCollider>().size());
    for (auto* c : t.children()) n += countWheels(*c);
    return n;
}
bool hasTag(Transform& t, const std::string& tag) {
    if (t.object().compareTag(tag)) return true;
    for (auto* c : t.children())
        if (hasTag(*c, tag)) return true;
    return false;
}
}  // namespace

// Every vehicle slot: child 0 standard, child 1 pro, each a drivable body on
// four wheels with its sound object, its task script where it has one, and
// its tool tagged for the task zones. The standard model comes up for a
// player who does not own the pro one.
TEST(MachinePrefabsTest, EverySlotHoldsTwoDrivableModels) {
    struct Case {
        const char* file;
        const char* script;  // "" for the drivable-only machines
        const char* toolTag;
    };
    const Case cases[] = {
        {"truck", "TuckScript", "truckbody"},
        {"forklift", "ForkLifterPro", "Picked"},
        {"digger", "DiggerScript", "bucket"},
        {"transporter", "TransporterTuckScript", ""},
        {"new-transporter", "TransporterTuckScript", ""},
        {"road-roller", "", "Roller"},
        {"concrete-machine", "", ""},
        {"road-concrete-machine", "", ""},
        {"sand-thrower", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        plat::testing::Harness h;
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneObject& slot = instantiate(Template(assets, std::string("prefabs/machines/") + c.file + ".json"));
        h.frames(1);
        ASSERT_EQ(slot.transform().childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            SceneObject& m = slot.transform().child(i).object();
            EXPECT_NE(m.get<RigidBody>(), nullptr);
            EXPECT_NE(m.get<VehicleController>(), nullptr);
            EXPECT_EQ(countWheels(m.transform()), 4);
            EXPECT_TRUE(hasTag(m.transform(), "mysounds"));
            if (*c.toolTag) {
                EXPECT_TRUE(hasTag(m.transform(), c.toolTag));
            }
            bool scripted = false;
            for (auto& comp : m.components()) scripted |= comp->typeName() == c.script;
            EXPECT_EQ(scripted, *c.script != 0);
        }
        EXPECT_TRUE(slot.transform().child(0).object().activeSelf());
        EXPECT_FALSE(slot.transform().child(1).object().activeSelf());
    }
}

// The tower crane's jib turns the whole circle on its slew timeline: keys a
// full turn apart alone would be one rotation and leave the jib standing.
TEST(MachinePrefabsTest, TowerCraneSlewTurnsTheJibAroundItsMast) {
    plat::testing::Harness h;
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    Assets::setCurrent(assets);
    SceneObject& slot = instantiate(Template(assets, "prefabs/machines/tower-crane.json"));
    for (int i = 0; i < 2; ++i) {
        // The crane script drives the timelines from the level's sliders; here the test does.
        for (auto& comp : slot.transform().child(i).object().components())
            if (comp->typeName() == "TowerCrane") static_cast<Behaviour&>(*comp).setEnabled(false);
        slot.transform().child(i).object().setActive(true);
    }
    h.frames(1);
    const struct {
        float at, yaw;
    } cases[] = {{0.5f, 0.f}, {0.625f, 45.f}, {0.75f, 90.f}, {0.25f, -90.f}, {0.375f, -45.f}};
    for (int i = 0; i < 2; ++i) {
        Transform* top = slot.transform().child(i).find("Top");
        ASSERT_NE(top, nullptr);
        auto& slew = top->object().require<AnimationController>();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.at);
            slew.scrub(0, c.at);
            h.frames(1);
            Vec3 jib = top->rotation() * Vec3{0, 0, 1};
            float rad = c.yaw * 3.14159265f / 180.f;
            EXPECT_NEAR(jib.x, std::sin(rad), 1e-3f);
            EXPECT_NEAR(jib.z, std::cos(rad), 1e-3f);
        }
    }
}
