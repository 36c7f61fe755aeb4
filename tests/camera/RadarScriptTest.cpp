#include "camera/RadarScript.h"

#include <gtest/gtest.h>

#include "RadarTestScene.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"
#include "platform/world/World.h"

using namespace game;
using namespace plat;
using game::testing::RadarScene;

TEST(RadarScriptMarks, BlipWithinTheRadiusBorderMarkerBeyondIt) {
    struct Case {
        float distance;
        bool blipShown;
    };
    const Vec3 dir{0.6f, 0, 0.8f};
    for (Case c : {Case{30, true}, Case{50, true}, Case{50.01f, false}, Case{80, false}}) {
        SCOPED_TRACE(c.distance);
        RadarScene s;
        s.registerTarget(dir * c.distance);
        s.h.frames(1);
        EXPECT_EQ(RadarScene::shown(s.blip()), c.blipShown);
        EXPECT_EQ(RadarScene::hidden(s.border()), c.blipShown);
        EXPECT_EQ(RadarScene::hidden(s.blip()), !c.blipShown);
        EXPECT_EQ(RadarScene::shown(s.border()), !c.blipShown);
        if (!c.blipShown) {  // on the rim, towards the target
            EXPECT_LT((s.border().transform().position() - dir * 50).length(), 1e-3f);
        }
    }
}

TEST(RadarScriptMarks, CrossingTheRadiusSwapsBlipAndBorderMarker) {
    RadarScene s;
    s.registerTarget({0, 0, 40});
    s.h.frames(1);
    EXPECT_TRUE(RadarScene::shown(s.blip()));
    // The player drives away from the target: 60 from it, then back to 20.
    s.player.transform().setPosition({0, 0, -20});
    s.h.frames(1);
    EXPECT_TRUE(RadarScene::hidden(s.blip()));
    EXPECT_TRUE(RadarScene::shown(s.border()));
    EXPECT_LT((s.border().transform().position() - Vec3{0, 0, 30}).length(), 1e-3f);
    s.player.transform().setPosition({0, 0, 20});
    s.h.frames(1);
    EXPECT_TRUE(RadarScene::shown(s.blip()));
    EXPECT_TRUE(RadarScene::hidden(s.border()));
    // The blip never moves: it marks where the target was when it registered.
    s.target.transform().setPosition({100, 0, 0});
    s.h.frames(1);
    EXPECT_LT((s.blip().transform().position() - Vec3{0, 0, 40}).length(), 1e-5f);
}

TEST(RadarScriptRig, SitsOnTheAnchorTurnedByItsParentsYawOnly) {
    RadarScene s;
    s.player.transform().setPosition({5, 2, -3});
    s.player.transform().setEulerAngles({30, 120, 0});  // nose up 30 degrees, heading 120
    s.anchor.transform().setLocalPosition({0, 1, 0});
    s.registerTarget({0, 0, 200});  // far: the anchor turns to look at the blip
    s.h.frames(1);
    Transform& rig = s.radar->transform();
    EXPECT_LT((rig.position() - s.anchor.transform().position()).length(), 1e-5f);
    EXPECT_GT(std::abs(Quat::dot(rig.rotation(), Quat::euler(0, 120, 0))), 0.99999f);
    // The anchor's own turn towards the blip does not turn the radar.
    EXPECT_LT(std::abs(Quat::dot(s.anchor.transform().rotation(), rig.rotation())), 0.999f);
    // A level player (no tilt) gives the radar the same yaw.
    s.player.transform().setEulerAngles({0, -45, 0});
    s.h.frames(1);
    EXPECT_NEAR(M::signedAngle(rig.eulerAngles().y), -45.f, 1e-3f);
    EXPECT_NEAR(M::signedAngle(rig.eulerAngles().x), 0.f, 1e-3f);
    EXPECT_NEAR(M::signedAngle(rig.eulerAngles().z), 0.f, 1e-3f);
}

TEST(RadarScriptTracking, ChangingTheTargetClearsTheMarksButTheRadarStillFollows) {
    RadarScene s;
    s.registerTarget({0, 0, 10});
    Ref<SceneObject> blip = s.radar->radarObjecs[0];
    Ref<SceneObject> border = s.radar->borderObjects[0];
    s.radar->ChangeTrackedObjects();
    s.h.frames(1);
    EXPECT_TRUE(s.radar->radarObjecs.empty());
    EXPECT_TRUE(s.radar->borderObjects.empty());
    EXPECT_FALSE(blip);  // destroyed
    EXPECT_FALSE(border);
    EXPECT_TRUE(s.h.world().findAll<MeshRenderer>().empty());  // no marks left to draw
    s.player.transform().setPosition({7, 0, 7});
    s.h.frames(1);
    EXPECT_LT((s.radar->transform().position() - Vec3{7, 0, 7}).length(), 1e-5f);
}

TEST(RadarScriptTracking, WaitsQuietlyUntilATargetGivesItsAnchor) {
    RadarScene s;
    s.radar->transform().setPosition({1, 2, 3});
    s.h.frames(3);
    EXPECT_TRUE(s.radar->isRadarActive);  // set when enabled
    EXPECT_LT((s.radar->transform().position() - Vec3{1, 2, 3}).length(), 1e-6f);
    EXPECT_FALSE(Log::contains("fault"));
}

TEST(RadarScriptTracking, TheNextTargetReplacesTheMarksOfTheLastOne) {
    RadarScene s;
    s.registerTarget({0, 0, 80});  // far: its border marker is on the radar
    s.h.frames(1);
    Ref<SceneObject> oldBorder = s.radar->borderObjects[0];
    EXPECT_TRUE(RadarScene::shown(*oldBorder));
    auto& next = s.h.object("NextTarget");
    next.transform().setPosition({0, 0, 20});
    s.h.spawn<RadarObjectScript>("NextGoal", [&](RadarObjectScript& g) {
        g.helpTrans = Ref<Transform>(s.anchor.transform());
        g.targetObjs = Ref<SceneObject>(next);
    });
    s.h.frames(2);
    EXPECT_FALSE(oldBorder);  // gone, not left showing the old direction
    ASSERT_EQ(s.radar->radarObjecs.size(), 1);
    EXPECT_TRUE(RadarScene::shown(s.blip()));
    EXPECT_LT((s.blip().transform().position() - Vec3{0, 0, 20}).length(), 1e-5f);
}
