// The authored "FreeMode" scene: every slot of the yard can be taken in turn
// and shows only its own controls, with no fault from any machine or the
// hero; the garage's choice picks the slot and the model it opens on.
#include <gtest/gtest.h>

#include <set>

#include "frontend/FreeModeScript.h"
#include "machines/SliderHandler.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "play/GamePlayScript.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {

struct Yard {
    Harness h;

    void open() {
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneLoader::install(assets);
        h.load("FreeMode");
        h.frames(2);
        ASSERT_TRUE(Scenes::isLoaded("FreeMode")) << (Log::lines().empty() ? "" : Log::lines().back());
    }
    FreeModeScript& fm() { return **FreeModeScript::instance; }
    std::string caption() { return h.at("UI/MainCanvas/HUD/Caption").get<Text>()->text; }
};

TEST(FreeModeSceneTest, EverySlotTakesItsTurnWithOnlyItsOwnControlsAndNoFault) {
    Yard y;
    y.open();
    auto& h = y.h;
    auto& slots = y.fm().Slots;
    ASSERT_EQ(slots.size(), 15);  // thirteen garage vehicles, the chainsaw machine, the hero
    std::set<SceneObject*> allControls;
    for (auto& s : slots)
        for (auto& c : s->Controls) allControls.insert(c.tryGet());
    std::set<int> vehicles;
    for (int turn = 0; turn <= slots.size(); ++turn) {
        const FreeModeSlot& now = *slots[y.fm().current];
        SCOPED_TRACE(now.Label);
        h.frames(10);
        EXPECT_EQ(y.caption(), now.Label);
        for (auto& s : slots) EXPECT_EQ(s->object().activeSelf(), &s->object() == &now.object()) << s->Label;
        std::set<SceneObject*> mine;
        for (auto& c : now.Controls) mine.insert(c.tryGet());
        for (auto* c : allControls) EXPECT_EQ(c->activeInHierarchy(), mine.count(c) == 1) << c->path();
        EXPECT_TRUE(now.Camera->activeSelf());
        if (now.vehicleIndex >= 0) vehicles.insert(now.vehicleIndex);
        y.fm().NextClicked();
    }
    EXPECT_EQ(vehicles.size(), 13u);
    EXPECT_FALSE(Log::contains("fault")) << Log::lines().back();
    EXPECT_FALSE(*GamePlayScript::GameComplete);
}

TEST(FreeModeSceneTest, TheCameraFramesTheTowerCraneOnlyWhileItIsInUse) {
    Yard y;
    y.open();
    auto& rig = *y.h.at("CarCam").get<VehicleCameraRig>();
    Transform& crane = y.h.at("Machines/towercrane/Standard").transform();
    const int tower = 12;
    ASSERT_EQ(y.fm().Slots[tower]->Label, "Tower crane");
    const float chase = rig.chaseDistance;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        y.fm().SelectSlot(tower);
        y.h.frames(2);
        EXPECT_EQ(rig.target.tryGet(), &crane);
        EXPECT_GT(rig.chaseDistance, chase);  // framed from far enough back to see the jib
        // Its camera button looks from the cab; a machine switch puts the camera back.
        ASSERT_TRUE(y.h.at("UI/MainCanvas/Controls/CamBtn").activeInHierarchy());
        EXPECT_TRUE(y.h.at("UI/MainCanvas/Controls/CamBtn").get<Button>()->click());
        EXPECT_TRUE(rig.inHoodView());
        y.fm().NextClicked();  // the chainsaw machine: the rig chases the driven vehicle again
        y.h.frames(2);
        EXPECT_EQ(rig.target.tryGet(), nullptr);
        EXPECT_FALSE(rig.inHoodView());
        EXPECT_FALSE(y.h.at("UI/MainCanvas/Controls/CamBtn").activeInHierarchy());
        EXPECT_EQ(rig.chaseDistance, chase);  // and the next machine has the rig's own view
    }
}

TEST(FreeModeSceneTest, TheHookCraneTakesThePalletAheadWhenItsHookGoesDown) {
    Yard y;
    y.open();
    const int hookCrane = 8;
    ASSERT_EQ(y.fm().Slots[hookCrane]->Label, "Hook crane");
    y.fm().SelectSlot(hookCrane);
    y.h.frames(2);
    SliderHandler::Slider13Value(-1);  // what the hook slider sends while held down
    y.h.runFor(4);
    EXPECT_TRUE((*GamePlayScript::instance)->SteelBarConnect);
    // The pallet straight ahead hangs from the hook by its pick point and swings free.
    EXPECT_EQ(y.h.world().findPath("Props/LiftPallet1/PickPoint"), nullptr);
    EXPECT_FALSE(y.h.at("Props/LiftPallet1").get<RigidBody>()->kinematic());
    EXPECT_NE(y.h.world().findPath("Props/LiftPallet2/PickPoint"), nullptr);
    EXPECT_FALSE(Log::contains("fault"));
}

TEST(FreeModeSceneTest, OpensOnTheProModelOfTheChosenVehicleOnlyWhenItIsOwned) {
    struct Case {
        int owned;
        bool pro;
        bool proModel;
    } cases[] = {{1, true, true}, {0, true, false}, {1, false, false}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + (c.pro ? " pro" : ""));
        Yard y;
        auto& h = y.h;
        h.settings().setInt("Vehicle3Status", c.owned);
        Selection::PreviousNum = 3;
        Selection::isProVehicle = c.pro;
        y.open();
        EXPECT_EQ(y.caption(), "Digger");
        EXPECT_EQ(h.at("Machines/Digger/Pro").activeSelf(), c.proModel);
        EXPECT_EQ(h.at("Machines/Digger/Standard").activeSelf(), !c.proModel);
        EXPECT_TRUE(h.at("UI/MainCanvas/Controls/DiggerControls").activeInHierarchy());
    }
}

TEST(FreeModeSceneTest, ASuperheroChosenLastOpensOnTheHeroOnFoot) {
    Yard y;
    auto& h = y.h;
    h.settings().setInt("SelectedCharacter", 2);
    Selection::IsSuperHero = true;
    y.open();
    h.frames(5);
    EXPECT_EQ(y.caption(), "Hero");
    EXPECT_TRUE(h.at("HeroCam").activeSelf());
    EXPECT_FALSE(h.at("CarCam").activeSelf());
    EXPECT_TRUE(h.at("UI/MainCanvas/Controls/HeroControls").activeInHierarchy());
    EXPECT_FALSE(h.at("UI/MainCanvas/Controls/CarControls").activeInHierarchy());
    // The chosen superhero (index 2, one past the plain hero in the list) walks as the player.
    Transform& player = h.at("Machines/Hero/Player").transform();
    ASSERT_EQ(player.childCount(), 1);
    EXPECT_EQ(player.child(0).object().name, "Volt");
    EXPECT_TRUE(player.child(0).object().activeSelf());
    EXPECT_FALSE(Log::contains("fault"));
}

}  // namespace
