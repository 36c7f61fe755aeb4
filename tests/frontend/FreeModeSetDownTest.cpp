// The free-mode yard sets a load down where the player lowers it: a crate off
// the forklift's forks, a pallet off the hook crane's hook. Held up high a load
// stays carried; a load set down is taken again, and the hook takes another.
#include "frontend/FreeModeSetDown.h"

#include <gtest/gtest.h>

#include "frontend/FreeModeScript.h"
#include "machines/SliderHandler.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"
#include "platform/world/Scene.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {

constexpr int kForklift = 2;
constexpr int kHookCrane = 8;
constexpr const char* kPicker = "Machines/ForkLifter/Standard/Mast/Carriage/Picker";

struct Yard {
    Harness h;
    explicit Yard(int slot) {
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneLoader::install(assets);
        h.load("FreeMode");
        h.frames(2);
        EXPECT_TRUE(Scenes::isLoaded("FreeMode"));
        (*FreeModeScript::instance)->SelectSlot(slot);
        h.frames(2);
    }
    FreeModeSetDown& setDown() { return *h.at("Props").get<FreeModeSetDown>(); }
    bool connected() { return (*GamePlayScript::instance)->SteelBarConnect; }
    Transform* parentOf(const char* path) { return h.at(path).transform().parent(); }

    // The forklift on its hold controls, as the drive buttons hold them.
    VehicleController& forklift() { return *h.at("Machines/ForkLifter/Standard").get<VehicleController>(); }
    void drive(bool ahead, double seconds) {
        if (ahead)
            forklift().setAccelerateHeld(true);
        else
            forklift().setReverseHeld(true);
        h.runFor(seconds);
        forklift().setAccelerateHeld(false);
        forklift().setReverseHeld(false);
        forklift().setBrakeHeld(true);
        GamePlayScript::isPressureBrake = true;
        h.runFor(1);
        forklift().setBrakeHeld(false);
        GamePlayScript::isPressureBrake = false;
    }
    void fork(float slider, double seconds) {
        SliderHandler::Slider7Value(slider);
        h.runFor(seconds);
        SliderHandler::Slider7Value(0);
    }
    void hook(float slider, double seconds) {
        SliderHandler::Slider13Value(slider);
        h.runFor(seconds);
        SliderHandler::Slider13Value(0);
    }
};

TEST(FreeModeSetDownTest, ACrateLoweredOntoTheGroundStaysThereAndIsTakenAgain) {
    Yard y(kForklift);
    Transform& picker = y.h.at(kPicker).transform();
    Transform& props = y.h.at("Props").transform();
    SceneObject& crate = y.h.at("Props/ForkPallet1");

    y.drive(true, 2);
    ASSERT_EQ(crate.transform().parent(), &picker) << "the roll ahead did not take the pallet";
    // Taken at the ground, the fork rises on its own; held up it stays on the forks.
    y.h.runFor(2);
    y.fork(0, 2);
    EXPECT_EQ(crate.transform().parent(), &picker);
    EXPECT_EQ(y.setDown().setDown, 0);

    y.fork(-1, 5);
    ASSERT_EQ(crate.transform().parent(), &props);
    EXPECT_EQ(y.setDown().setDown, 1);
    // Upright on the ground, still in the forks' reach but not taken by their old touch.
    EXPECT_NEAR(crate.transform().position().y, 0, 0.05);
    EXPECT_GT(y.h.at("Props/ForkPallet1/Model").transform().up().y, 0.99f);
    ASSERT_NE(crate.get<RigidBody>(), nullptr);
    EXPECT_TRUE(crate.get<RigidBody>()->kinematic());
    const Vec3 down = crate.transform().position();
    y.h.runFor(1);
    EXPECT_EQ(crate.transform().parent(), &props);

    // Backed out, the forks leave it where it is; driven in again, they take it.
    y.drive(false, 2);
    EXPECT_EQ(crate.transform().parent(), &props);
    EXPECT_LT(Vec3::distance(crate.transform().position(), down), 0.01f);
    EXPECT_TRUE(crate.compareTag(Tags::Object));
    y.drive(true, 2.5);
    EXPECT_EQ(crate.transform().parent(), &picker);
    EXPECT_FALSE(Log::contains("fault"));
}

TEST(FreeModeSetDownTest, AHungPalletComesOffOnTheGroundAndTheHookTakesAnother) {
    Yard y(kHookCrane);
    auto pickOf = [&](const char* pallet) { return y.h.world().findPath(std::string(pallet) + "/PickPoint"); };
    SceneObject& first = y.h.at("Props/LiftPallet1");

    y.hook(-1, 4);
    ASSERT_TRUE(y.connected());
    ASSERT_EQ(pickOf("Props/LiftPallet1"), nullptr) << "the pallet ahead was not hooked";
    // Up off the ground it stays hung, however long.
    y.hook(1, 1.5);
    y.h.runFor(2);
    EXPECT_EQ(pickOf("Props/LiftPallet1"), nullptr);
    EXPECT_EQ(y.setDown().setDown, 0);

    // Down onto the ground: it comes off, level, resting, its pick point back on it.
    y.hook(-1, 3);
    y.h.runFor(1);
    ASSERT_NE(pickOf("Props/LiftPallet1"), nullptr);
    EXPECT_EQ(y.setDown().setDown, 1);
    EXPECT_TRUE(first.get<RigidBody>()->kinematic());
    EXPECT_GT(first.transform().up().y, 0.99f);
    EXPECT_NEAR(first.transform().position().y, 0.25f, 0.05f);
    EXPECT_TRUE(pickOf("Props/LiftPallet1")->transform().child(1).object().activeSelf());
    // The hook is still in its pick point: not hooked again by that touch, and it may hook once up.
    EXPECT_TRUE(y.connected());
    y.hook(1, 2);
    EXPECT_FALSE(y.connected());
    EXPECT_NE(pickOf("Props/LiftPallet1"), nullptr);

    // Turned round to the other pallet and lowered onto it: the hook takes it.
    *SliderHandler::Slider12Val = 1;  // the turret slider held, as its control sets it
    y.h.runFor(2);
    *SliderHandler::Slider12Val = 0;
    y.hook(-1, 3);
    EXPECT_TRUE(y.connected());
    EXPECT_EQ(pickOf("Props/LiftPallet2"), nullptr);
    EXPECT_FALSE(y.h.at("Props/LiftPallet2").get<RigidBody>()->kinematic());
    EXPECT_NE(pickOf("Props/LiftPallet1"), nullptr);

    // That one down too, and back round to the first: hooked again, it hangs and rises with the hook.
    y.hook(-1, 2);
    EXPECT_EQ(y.setDown().setDown, 2);
    y.hook(1, 2);
    *SliderHandler::Slider12Val = -1;
    y.h.runFor(2);
    *SliderHandler::Slider12Val = 0;
    y.hook(-1, 3);
    ASSERT_TRUE(y.connected());
    EXPECT_EQ(pickOf("Props/LiftPallet1"), nullptr);
    EXPECT_NE(pickOf("Props/LiftPallet2"), nullptr);
    y.h.runFor(4);  // the hook slider's lock after hooking
    y.hook(1, 1);
    y.h.runFor(1);
    EXPECT_GT(first.transform().position().y, 1.5f);
    EXPECT_FALSE(first.get<RigidBody>()->kinematic());
    EXPECT_FALSE(Log::contains("fault"));
}

}  // namespace
