// The cranes moved through animation timelines: TowerCrane, CraneHydrolicScript, CraneHuk.
#include <gtest/gtest.h>

#include "CraneTestLevel.h"
#include "machines/CraneHuk.h"
#include "machines/CraneHydrolicScript.h"
#include "machines/SliderHandler.h"
#include "machines/TowerCrane.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/render/Camera.h"

using namespace game;
using plat::AnimationController;
using plat::Vec3;

namespace {

// A controller whose one state lifts the child "Part" from y 0 to y 10 over 2 s.
AnimationController& timeline(game::testing::CraneLevel& lvl, const std::string& name) {
    auto& o = lvl.h.object(name);
    lvl.h.object("Part", &o.transform());
    auto& a = o.add<AnimationController>();
    plat::AnimationClip c;
    c.name = "lift";
    c.length = 2;
    // The track is a straight line, so the height of Part reads as ten times the normalised time:
    // a value of 0.57 shows as 5.7. The first field has to match the name of the child made above.
    c.tracks.push_back({"Part", "position", {{0, {0, 0, 0}}, {2, {0, 10, 0}}}});
    a.clips.push_back(c);
    a.states.push_back({"Lift", "lift", 1, 0});
    return a;
}
// Reads the local height, so a test may move the controller's own object, as the hook test does,
// without changing the result.
float partY(AnimationController& a) { return a.transform().find("Part")->localPosition().y; }

}  // namespace

TEST(TowerCraneTest, FirstFrameLightsTheCameraButtonAndLeavesOtherControls) {
    game::testing::CraneLevel lvl;
    auto& h1 = timeline(lvl, "H1");
    // One controller serves all three joints here, because this test looks at the HUD and not at
    // poses.
    lvl.h.spawn<TowerCrane>("Tower", [&](TowerCrane& t) { t.H1Anim = t.H2Anim = t.H3Anim = h1; });
    lvl.h.frames(1);
    EXPECT_TRUE(lvl.active("PendulamCrane"));
    EXPECT_FALSE(lvl.active("CarControls"));
    // CraneLevel leaves CamGlow inactive and the button's animation controller disabled, so these
    // two checks can pass only if something switched them on after the level was built.
    EXPECT_TRUE(lvl.active("CamGlow"));
    EXPECT_TRUE(lvl.gp->CamBtn->get<AnimationController>()->enabled());
    EXPECT_TRUE(lvl.active("TruckControls"));  // no HideAllControls
}

TEST(TowerCraneTest, TheLevelCameraFramesTheCraneItself) {
    game::testing::CraneLevel lvl;
    // The rig has to be on CarCam before the tower runs its first frame, which is when the tower
    // hands over its transform as the target.
    auto& rig = lvl.gp->CarCam->add<plat::VehicleCameraRig>();
    auto& h1 = timeline(lvl, "H1");
    auto& tower = lvl.h.spawn<TowerCrane>("Tower", [&](TowerCrane& t) { t.H1Anim = t.H2Anim = t.H3Anim = h1; });
    lvl.h.frames(1);
    ASSERT_TRUE(rig.target);
    // Compares addresses, so another transform at the same place would not pass.
    EXPECT_EQ(&*rig.target, &tower.transform());
}

TEST(TowerCraneTest, ACabViewShowsTheCameraButtonAndTheCompletionOrbitLeavesTheCab) {
    // Without a cab the lit button would switch to nothing: it stays hidden.
    {
        // The inner braces end this level before the next one is built, so two levels never exist
        // side by side.
        game::testing::CraneLevel lvl;
        lvl.gp->CarCam->add<plat::VehicleCameraRig>();
        lvl.gp->CamBtn->setActive(false);
        auto& h1 = timeline(lvl, "H1");
        lvl.h.spawn<TowerCrane>("Tower", [&](TowerCrane& t) { t.H1Anim = t.H2Anim = t.H3Anim = h1; });
        lvl.h.frames(1);
        EXPECT_FALSE(lvl.active("CamBtn"));
    }
    game::testing::CraneLevel lvl;
    auto& rig = lvl.gp->CarCam->add<plat::VehicleCameraRig>();
    // Hidden beforehand, so that finding the button active later proves the tower showed it.
    lvl.gp->CamBtn->setActive(false);
    auto& cam = lvl.h.object("Camera").add<plat::Camera>();
    rig.camera = plat::Ref<plat::Transform>(cam.transform());
    auto& h1 = timeline(lvl, "H1");
    // The cab hangs under the object of the first timeline, so a camera parented to it moves along
    // with that joint.
    auto& cab = lvl.h.object("Cab", &h1.transform()).transform();
    lvl.h.spawn<TowerCrane>("Tower", [&](TowerCrane& t) {
        t.H1Anim = t.H2Anim = t.H3Anim = h1;
        t.CabView = plat::Ref<plat::Transform>(cab);
    });
    lvl.h.frames(1);
    EXPECT_TRUE(lvl.active("CamBtn"));
    // The cab reaches the rig as its hood anchor. Without one the change of view below would have
    // nowhere to put the camera, so the test stops here.
    ASSERT_TRUE(rig.hoodAnchor);
    rig.ChangeView();
    ASSERT_TRUE(rig.inHoodView());
    EXPECT_EQ(cam.transform().parent(), &cab);

    // Completion is called directly, with the camera still inside the cab. It has to leave the
    // hood view and also detach the camera, otherwise the camera would go on moving with the
    // crane.
    lvl.gp->ShowGameComplete();
    EXPECT_FALSE(rig.inHoodView());
    EXPECT_EQ(cam.transform().parent(), nullptr);
}

TEST(TowerCraneTest, TimelinesFollowTheirSlidersAtTheirRatesAndClamp) {
    game::testing::CraneLevel lvl;
    // Each joint gets its own timeline, so a slider wired to the wrong joint shows up in the wrong
    // height.
    auto& a1 = timeline(lvl, "H1");
    auto& a2 = timeline(lvl, "H2");
    auto& a3 = timeline(lvl, "H3");
    auto& t = lvl.h.spawn<TowerCrane>("Tower", [&](TowerCrane& c) {
        c.H1Anim = a1;
        c.H2Anim = a2;
        c.H3Anim = a3;
        c.H1Val = 0.5f;
        c.H2Val = 1.4f;  // beyond the timeline: clamped, shown at its end
        c.H3Val = 0.1f;
    });
    lvl.h.frames(1);
    EXPECT_FLOAT_EQ(t.H2Val, 1.f);
    EXPECT_NEAR(partY(a1), 5.f, 1e-4f);  // held at rest
    EXPECT_NEAR(partY(a2), 10.f, 1e-4f);

    SliderHandler::Slider12Val = 1;   // +0.07 per second
    SliderHandler::Slider10Val = -1;  // -0.13 per second
    SliderHandler::Slider11Val = 1;   // hook up: -0.26 per second
    // Traced over the second: H1 goes 0.5 + 0.07 = 0.57, H2 goes 1 - 0.13 = 0.87 from its clamped
    // start, and H3 would reach 0.1 - 0.26 = -0.16 and is held at 0.
    lvl.h.runFor(1);
    EXPECT_NEAR(t.H1Val, 0.57f, 1e-5f);
    EXPECT_NEAR(t.H2Val, 0.87f, 1e-5f);
    EXPECT_EQ(t.H3Val, 0.f);
    EXPECT_NEAR(partY(a1), 5.7f, 1e-3f);
    EXPECT_NEAR(partY(a2), 8.7f, 1e-3f);
    EXPECT_NEAR(partY(a3), 0.f, 1e-4f);

    SliderHandler::Slider11Val = -1;
    SliderHandler::Slider12Val = 0.f;
    SliderHandler::Slider10Val = 0.f;
    // At 0.26 per second the third timeline needs about 3.9 s from 0 to 1, so 5 s takes it into
    // the upper clamp.
    lvl.h.runFor(5);
    EXPECT_EQ(t.H3Val, 1.f);
    EXPECT_NEAR(t.H1Val, 0.57f, 1e-5f);  // at rest it holds
    EXPECT_NEAR(partY(a1), 5.7f, 1e-3f);
}

TEST(CraneHydrolicScriptTest, StartsAtItsOwnPositionsAndFollowsSliders3To5) {
    game::testing::CraneLevel lvl;
    auto& a1 = timeline(lvl, "H1");
    auto& a2 = timeline(lvl, "H2");
    auto& a3 = timeline(lvl, "H3");
    auto& c = lvl.h.spawn<CraneHydrolicScript>("Hydro", [&](CraneHydrolicScript& x) {
        x.H1Anim = a1;
        x.H2Anim = a2;
        x.H3Anim = a3;
        // These values are there to be overwritten: the script sets 0.5, 1 and 1 itself when it
        // starts.
        x.H1Val = x.H2Val = x.H3Val = 0.2f;
    });
    lvl.h.frames(1);
    EXPECT_EQ(c.H1Val, 0.5f);
    EXPECT_EQ(c.H2Val, 1.f);
    EXPECT_EQ(c.H3Val, 1.f);
    EXPECT_TRUE(lvl.active("CraneControls"));  // shows no control set, hides none
    SliderHandler::Slider3Val = -1;
    SliderHandler::Slider4Val = -1;
    SliderHandler::Slider5Val = -1;
    // The three joints have different rates: 0.5 - 0.42 = 0.08, 1 - 0.2 = 0.8 and 1 - 0.26 = 0.74.
    // Here -1 lowers the third value, while on the tower it raises it.
    lvl.h.runFor(1);
    EXPECT_NEAR(c.H1Val, 0.08f, 1e-5f);
    EXPECT_NEAR(c.H2Val, 0.8f, 1e-5f);
    EXPECT_NEAR(c.H3Val, 0.74f, 1e-5f);
    EXPECT_NEAR(partY(a1), 0.8f, 1e-3f);
}

TEST(CraneHukTest, HookWindsWithinZeroAndMaxAndFollowsItsPivot) {
    game::testing::CraneLevel lvl;
    auto& anim = timeline(lvl, "Hook");
    auto& pivot = lvl.h.object("Pivot");
    pivot.transform().setPosition({2, 7, -1});
    auto& huk = lvl.h.spawn<CraneHuk>("Huk", [&](CraneHuk& k) {
        k.H3Anim = anim;
        k.hukPivot = pivot.transform();
        k.H3Val = 0.5f;
        k.max = 0.8f;
    });
    lvl.h.frames(1);
    EXPECT_TRUE(lvl.active("PendulamCrane"));
    EXPECT_TRUE(lvl.active("HukSlider"));
    EXPECT_FALSE(lvl.active("CraneControls"));
    // The test never assigns hukTrans, so the script has to take it from the controller in H3Anim.
    EXPECT_EQ(huk.hukTrans.tryGet(), &anim.transform());
    EXPECT_LT((anim.transform().position() - Vec3{2, 7, -1}).length(), 1e-5f);

    SliderHandler::Slider13Val = -1;  // lets the hook out at 0.5 per second
    lvl.h.runFor(0.5);
    // Half a second at 0.5 adds 0.25 to the starting 0.5, still short of the max of 0.8. The
    // further second would lead to 1.25 and is cut to exactly 0.8.
    EXPECT_NEAR(huk.H3Val, 0.75f, 1e-5f);
    lvl.h.runFor(1);
    EXPECT_EQ(huk.H3Val, 0.8f);
    EXPECT_NEAR(partY(anim), 8.f, 1e-3f);
    SliderHandler::Slider13Val = 1;
    lvl.h.runFor(2);
    EXPECT_EQ(huk.H3Val, 0.f);
    // Hook and pivot are not parent and child, so the hook follows only because its position is
    // copied while running. One frame has to be enough, which rules out a smoothed approach.
    pivot.transform().setPosition({0, 3, 0});
    lvl.h.frames(1);
    EXPECT_LT((anim.transform().position() - Vec3{0, 3, 0}).length(), 1e-5f);
}
