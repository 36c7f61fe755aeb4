/*
 * Checks the placement counters that reveal the next object, show a timed message and complete the
 * level at a total. Counter is templated on the manager type, so both managers run on the same
 * level and object list. Its first frame passes the total to the level controller; each test then
 * calls the counting methods directly and reads the texts, the active objects and the analytics
 * events. The controller keeps a count of its own, which is why one test drives both.
 */
#include "machines/ObjectsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "../play/GamePlayScriptTest.h"
#include "machines/ObjectsManagerforkLifter.h"
#include "platform/core/Log.h"

using game::GamePlayScript;
using game::ObjectsManager;
using game::ObjectsManagerforkLifter;
using game::testing::LevelFixture;

namespace {
// A level with n objects to place: entry 0 active, the rest waiting.
template <class M>
struct Counter : LevelFixture {
    // Runs parallel to the manager's own list, so objects[1] here is the entry the manager
    // activates after the first placement.
    std::vector<plat::SceneObject*> objects;
    M* m = nullptr;
    explicit Counter(int n) {
        startPlaying();
        // The list and the total are filled in the setup callback so that they are ready for the
        // first frame below, which publishes the total.
        m = &h.spawn<M>("Manager", [&](M& x) {
            std::vector<plat::Ref<plat::SceneObject>> list;
            for (int i = 0; i < n; ++i) {
                auto& o = h.object("Object" + std::to_string(i));
                o.setActive(i == 0);
                objects.push_back(&o);
                list.emplace_back(o);
            }
            x.Objects = plat::List<plat::Ref<plat::SceneObject>>(list);
            x.TotalObjectsCount = n;
        });
        h.frames(1);
    }
    // Counts Complete events instead of reading a flag, so a level that completed twice would show
    // as 2.
    int completions() {
        int c = 0;
        for (auto& e : h.analytics().events) c += e.status == plat::Analytics::Status::Complete;
        return c;
    }
    int activeObjects() {
        int c = 0;
        for (auto* o : objects) c += o->activeSelf();
        return c;
    }
};
}  // namespace

TEST(ObjectsManagerTest, FirstFrameHandsTheTotalToTheControllerAndShowsThePanel) {
    Counter<ObjectsManager> c(3);
    EXPECT_EQ(c.gp->TotalCount, 3);
    EXPECT_EQ(c.text("TotalobjectsCounterText"), "/ 3");
    EXPECT_TRUE(c.active("CountObjectPanel"));
    EXPECT_EQ(ObjectsManager::instance.get().get(), c.m);
}

TEST(ObjectsManagerTest, EachPlacementBringsInTheNextAndTheLastCompletes) {
    Counter<ObjectsManager> c(3);
    // The first count activates entry 1, the second entry 2, and the third equals the total of 3
    // and completes.
    c.m->ShowText();
    EXPECT_TRUE(c.objects[1]->activeSelf());
    EXPECT_EQ(c.text("objText"), "Load another Object");
    EXPECT_EQ(c.text("objectsCounter"), "");  // ShowText does not show the count
    // Just longer than the 2 s a message stays up.
    c.h.runFor(2.1);
    EXPECT_EQ(c.text("objText"), "");
    c.m->ShowTextRoof();
    EXPECT_TRUE(c.objects[2]->activeSelf());
    // ShowText and ShowTextRoof advance one shared count: one call of each makes 2.
    EXPECT_EQ(c.text("objectsCounter"), "2");
    EXPECT_EQ(c.completions(), 0);
    c.m->ShowText();
    EXPECT_EQ(c.completions(), 1);
    EXPECT_TRUE(plat::Log::contains("Completed..."));
}

TEST(ObjectsManagerTest, ATotalOfOneCompletesOnTheFirstCount) {
    Counter<ObjectsManager> c(1);
    // With a single entry there is no next object to bring in, and the first count already equals
    // the total.
    c.m->ShowTextRoof();
    EXPECT_EQ(c.completions(), 1);
    EXPECT_EQ(c.text("objectsCounter"), "1");
}

TEST(ObjectsManagerTest, ControllerCountAndManagerCountCompleteOnTheSamePlacement) {
    // A pipe slot reports to both counters; both totals are 3.
    Counter<ObjectsManager> c(3);
    for (int placed = 1; placed <= 3; ++placed) {
        c.gp->CheckCount();
        // Read between the two calls, so a completion by the controller can be told apart from one
        // by the manager.
        int before = c.completions();
        c.m->ShowText();
        if (placed < 3) {
            EXPECT_EQ(c.completions(), 0) << "placement " << placed;
        } else {
            EXPECT_EQ(before, 1);  // CheckCount reached TotalCount
            // The manager asks again; the level completes (and pays) once.
            EXPECT_EQ(c.completions(), 1);
            EXPECT_TRUE(plat::Log::contains("ShowGameComplete: the level is already complete"));
        }
    }
    EXPECT_EQ(c.text("objectsCounter"), "3");
}

TEST(ObjectsManagerTest, TreesCountWithTheirOwnMessage) {
    Counter<ObjectsManager> c(2);
    c.m->ShowTextTree();
    EXPECT_EQ(c.text("objText"), "Cut Another Tree");
    EXPECT_EQ(c.text("objectsCounter"), "1");
    EXPECT_TRUE(c.objects[1]->activeSelf());
    c.m->ShowTextTree();
    EXPECT_EQ(c.completions(), 1);
}

TEST(ObjectsManagerTest, AnOlderMessageClearsANewerOneEarly) {
    Counter<ObjectsManager> c(4);
    c.m->ShowText();
    c.h.runFor(1.5);
    c.m->ShowTextTree();
    EXPECT_EQ(c.text("objText"), "Cut Another Tree");
    // At 2.1 s after the first message the second is only 0.6 s old, yet it is cleared: a new
    // message does not cancel the clearing already under way.
    c.h.runFor(0.6);  // the first message's 2 s are up
    EXPECT_EQ(c.text("objText"), "");
}

TEST(ObjectsManagerforkLifterTest, CountingNeverBringsInObjectsOnlyTheCrateDoes) {
    Counter<ObjectsManagerforkLifter> c(3);
    EXPECT_EQ(c.text("TotalobjectsCounterText"), "/ 3");
    c.m->ShowText();
    // Entry 0 is still the only active object, where the other manager would have activated entry
    // 1 by now.
    EXPECT_EQ(c.activeObjects(), 1);
    EXPECT_EQ(c.text("objText"), "Load another Object");
    EXPECT_EQ(c.text("objectsCounter"), "");
    // Revealing an object does not count as a placement: completion still takes the third
    // ShowText.
    c.m->ActiveNextObject();
    EXPECT_TRUE(c.objects[1]->activeSelf());
    c.m->ShowText();
    EXPECT_EQ(c.completions(), 0);
    c.m->ShowText();
    EXPECT_EQ(c.completions(), 1);
}
