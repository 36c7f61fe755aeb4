/*
 * Checks two small scripts that read a stored setting in their first frame and switch objects on
 * or off to match. Each case builds its own harness, so neither settings nor objects carry over to
 * the next.
 */
#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "play/AreaCheck.h"
#include "play/PausedScript.h"

using namespace plat;
using namespace game;
using plat::testing::Harness;

TEST(AreaCheckTest, LevelsOneAndTwoShowTheOldArea) {
    struct Case {
        int cLevel;
        bool old;
    };
    // Only 1 and 2 select the old area. The values 0 and -1 sit below that range and 3 above it,
    // and all three select the new one.
    for (auto c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{0, false}, Case{-1, false}}) {
        Harness h;
        h.settings().setInt("C_Level", c.cLevel);
        auto& oldArea = h.object("Old");
        auto& newArea = h.object("New");
        newArea.setActive(c.old);  // the opposite of the outcome
        h.spawn<AreaCheck>("Areas", [&](AreaCheck& a) {
            a.OldArea = Ref<SceneObject>(oldArea);
            a.NewArea = Ref<SceneObject>(newArea);
        });
        h.frames(1);
        EXPECT_EQ(oldArea.activeSelf(), c.old) << c.cLevel;
        EXPECT_EQ(newArea.activeSelf(), !c.old) << c.cLevel;
    }
}

TEST(PausedScriptTest, MarksTheStoredSchemeOnly) {
    struct Case {
        int controls;
        std::vector<bool> marks;
    };
    // 0 and 2 leave only the tick with that index on. 3 and -1 match no tick, so all three stay
    // active as they were created.
    const Case cases[] = {
        {0, {true, false, false}}, {2, {false, false, true}}, {3, {true, true, true}}, {-1, {true, true, true}}};
    for (const auto& c : cases) {
        Harness h;
        h.settings().setInt("Controls", c.controls);
        std::vector<SceneObject*> ticks;
        for (int i = 0; i < 3; ++i) ticks.push_back(&h.object("Tick" + std::to_string(i)));
        auto& p = h.spawn<PausedScript>("Pause", [&](PausedScript& s) {
            for (auto* t : ticks) s.Ticks.push_back(Ref<SceneObject>(*t));
        });
        h.frames(1);
        EXPECT_EQ((std::vector<bool>{ticks[0]->activeSelf(), ticks[1]->activeSelf(), ticks[2]->activeSelf()}), c.marks)
            << c.controls;
        // There are three ticks, so index 3 is one past the end and throws.
        EXPECT_THROW(p.ActiveTick(3), IndexOutOfRange);
    }
}
