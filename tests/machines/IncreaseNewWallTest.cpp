/*
 * Checks walls that rise while a bucket stays in their trigger volume and count as one finished
 * task at their height. makeWall() builds the same scene for both wall scripts, which differ in
 * final height and in the total they show. A bucket is then moved in by hand, and the frames that
 * follow deliver first the enter and then the stays that lift the wall.
 */
#include <gtest/gtest.h>

#include "TaskRig.h"
#include "machines/IncreaseNewWall.h"
#include "machines/IncreaseNewWallUpperFloor.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

namespace {

struct Wall {
    SceneObject* wall = nullptr;
    SceneObject* body = nullptr;
    IncreaseNewWall* script = nullptr;
};

// T is the wall script to add; the result keeps it through its IncreaseNewWall base, so both kinds
// share one test.
template <class T>
Wall makeWall(TaskRig& r, float startY) {
    Wall w;
    w.wall = &r.zone("Wall", "Untagged", {0, 0, 0}, {2, 2, 2});
    // The marker is made before the body because the test takes the wall's child 0 as the marker.
    r.marker(*w.wall);
    w.body = &r.h.object("Body", &w.wall->transform());
    w.body->transform().setLocalPosition({0, startY, 0});
    w.script = &w.wall->add<T>();
    w.script->child = Ref<Transform>(w.body->transform());
    return w;
}

}  // namespace

TEST(IncreaseNewWallTest, RisesWhileTheBucketStaysAndFinishesAtItsHeight) {
    struct Case {
        bool upper;
        float startY;
        double notYet;    // seconds in the bucket, still rising
        double finished;  // seconds in the bucket, done
    };
    // 0.7 units per second: 0 -> 0.8 in 1.14 s; -0.5 -> -0.1 in 0.57 s; at the height: the first step.
    const Case cases[] = {
        {false, 0.f, 1.1, 1.2},
        {false, 0.8f, 0, 2.0 / 64},
        {true, -0.5f, 0.55, 0.6},
        {true, -0.1f, 0, 2.0 / 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.upper) + " from " + std::to_string(c.startY));
        // The rig's total of 3 holds for the lower wall, while the upper floor script sets its own
        // total of 4.
        TaskRig r(3);
        Wall w = c.upper ? makeWall<IncreaseNewWallUpperFloor>(r, c.startY) : makeWall<IncreaseNewWall>(r, c.startY);
        auto& bucket = r.body("Bucket", "bucket", {0, 10, 0}, {0.5f, 0.5f, 0.5f}, true);
        auto& concrete = r.h.object("Concrete", &bucket.transform());
        // Held from before the rise, since the marker is destroyed at the finish and could not be
        // found through the wall any more.
        Keep<SceneObject> marker(w.wall->transform().child(0).object());
        r.h.frames(1);
        EXPECT_EQ(r.text("TotalobjectsCounterText"), c.upper ? "4" : " / 3");
        EXPECT_EQ(r.gp->TotalCount, c.upper ? 4 : 3);

        bucket.transform().setPosition({0, 0, 0});
        r.h.frames(1);  // the enter step; stays begin in the next
        if (c.notYet > 0) {
            r.h.runFor(c.notYet);
            EXPECT_TRUE(w.wall->activeSelf());
            EXPECT_EQ(r.count(), 0);
        }
        r.h.runFor(c.finished - c.notYet);
        EXPECT_EQ(r.count(), 1);
        EXPECT_FALSE(w.wall->activeSelf());
        EXPECT_FALSE(w.wall->get<BoxCollider>()->enabled());
        EXPECT_TRUE(marker->destroyed());
        EXPECT_EQ(w.body->transform().parent(), nullptr);
        // The body climbs in steps of about 0.011 (0.7 / 64), so it may end slightly above its
        // height. It has left its parent, hence the world position.
        EXPECT_GE(w.body->transform().position().y, c.upper ? -0.1f : 0.8f);
        EXPECT_FALSE(concrete.activeSelf());
    }
}

TEST(IncreaseNewWallUpperFloorTest, FourthCountCompletes) {
    TaskRig r(0);
    makeWall<IncreaseNewWallUpperFloor>(r, -0.1f);
    auto& bucket = r.body("Bucket", "bucket", {0, 10, 0}, {0.5f, 0.5f, 0.5f}, true);
    r.h.object("Concrete", &bucket.transform());
    r.h.frames(1);
    // Three tasks counted by hand leave the level one short, so the wall has to supply the fourth.
    for (int i = 0; i < 3; ++i) r.gp->CheckCount();
    EXPECT_FALSE(GamePlayScript::GameComplete);
    bucket.transform().setPosition({0, 0, 0});
    // The wall starts at its final height, so the first stay after the enter finishes it.
    r.h.frames(3);
    EXPECT_EQ(r.count(), 4);
    EXPECT_TRUE(GamePlayScript::GameComplete);
}
