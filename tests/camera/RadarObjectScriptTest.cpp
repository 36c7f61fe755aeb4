/*
 * Checks that showing a target through RadarObjectScript makes it the radar's tracked object,
 * hands over the anchor and spawns both marks at the target's pose. registerTarget spawns the
 * script and runs one frame, so the assertions see the finished registration.
 */
#include "camera/RadarObjectScript.h"

#include <gtest/gtest.h>

#include "RadarTestScene.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

using namespace game;
using namespace plat;
using game::testing::RadarScene;

TEST(RadarObjectScriptTest, ShowingTheTargetRegistersItWithTheRadar) {
    RadarScene s;
    s.h.frames(2);
    EXPECT_TRUE(s.radar->radarObjecs.empty());
    s.registerTarget({10, 0, 20}, {0, 30, 5});
    EXPECT_TRUE(Log::contains("RadarObjectScript"));
    EXPECT_TRUE(s.target.activeSelf());
    EXPECT_EQ(RadarScript::trackedObjects.get().tryGet(), &s.target);
    EXPECT_EQ(RadarScript::helpTransform.get().tryGet(), &s.anchor.transform());
    EXPECT_TRUE(s.radar->isRadarActive);
    // One blip and one border marker, spawned on the target lying flat and turned like it.
    ASSERT_EQ(s.radar->radarObjecs.size(), 1);
    ASSERT_EQ(s.radar->borderObjects.size(), 1);
    for (SceneObject* mark : {&s.blip(), &s.border()}) {
        Quat want = Quat::euler(90, 30, 5);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_GT(std::abs(Quat::dot(mark->transform().rotation(), want)), 0.99999f);
    }
    EXPECT_LT((s.blip().transform().position() - Vec3{10, 0, 20}).length(), 1e-5f);
}

TEST(RadarObjectScriptTest, KeepsHandingOverItsAnchorEveryFrame) {
    RadarScene s;
    s.registerTarget({0, 0, 10});
    auto& other = s.h.object("Other");
    *RadarScript::helpTransform = Ref<Transform>(other.transform());
    // The shared transform now points at another object, and one frame must put the script's own
    // anchor back.
    s.h.frames(1);
    EXPECT_EQ(RadarScript::helpTransform.get().tryGet(), &s.anchor.transform());
}
