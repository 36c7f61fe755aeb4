/*
 * Checks how a patch travels to the place it is handed to, how it picks its next target and where
 * it lands in the object tree. handTo starts a waiting patch; from then on each physics step
 * closes a fixed share of the remaining distance. The tests step the level frame by frame and
 * compare positions with the closed formula, or read targetPos to see which list entry was taken.
 */
#include "hero/Move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "HeroRig.h"
#include "platform/world/World.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;
using game::testing::ScratchPrefabs;

namespace {
// Looks at scene roots only, so a clone placed under a parent would not be counted.
int countNamed(World& w, const std::string& name) {
    int n = 0;
    for (auto& s : w.scenes())
        for (auto* root : s->roots()) n += root->name == name;
    return n;
}
}  // namespace

TEST(MoveTest, EasesToItsTargetByAFractionPerStepWithoutOvershoot) {
    HeroRig r;
    ScratchPrefabs prefabs;
    auto& target = r.h.object("Place");
    target.transform().setPosition({10, 2, 0});
    target.transform().setRotation(Quat::euler(0, 90, 0));
    auto& patch = r.h.object("Patch");
    patch.setActive(false);
    auto& m = patch.add<Move>();
    m.speed = 0.1f;
    m.SmokeParti = prefabs.make("Smoke");
    // The object is active but the component is off, so nothing moves until handTo.
    m.setEnabled(false);
    patch.setActive(true);
    r.h.frames(3);
    EXPECT_EQ(patch.transform().position(), Vec3(0, 0, 0)) << "waits until it is handed over";

    m.handTo(target);
    float last = 0;
    // With speed 0.1 each step covers a tenth of what is left: x = 1, then 1.9, then 2.71. It
    // nears 10 without passing it.
    for (int step = 1; step <= 40; ++step) {
        r.h.frames(1);  // one physics step per frame
        float x = patch.transform().position().x;
        // 10 x (1 - 0.9^n), n steps after its first.
        EXPECT_NEAR(x, 10.f * (1.f - std::pow(0.9f, static_cast<float>(step))), 1e-3f) << step;
        EXPECT_GT(x, last);
        EXPECT_LE(x, 10.f);
        last = x;
    }
    // After 40 steps the patch is still about 0.15 short (10 x 0.9^40), so it has not arrived.
    EXPECT_EQ(countNamed(r.h.world(), "Smoke"), 0);
    r.h.runFor(3);  // 0.9^n x 10 < 0.00001 after 132 steps
    EXPECT_EQ(patch.transform().position(), Vec3(10, 2, 0));
    EXPECT_TRUE(patch.transform().rotation() == Quat::euler(0, 90, 0));
    // The patch had come to rest well before the 3 s ended, so smoke on each resting step would
    // show up here as a higher count.
    EXPECT_EQ(countNamed(r.h.world(), "Smoke"), 1) << "smoke once on arrival, not every step it rests";
}

TEST(MoveTest, AccuracyPicksTheNextTargetByTheIndexRule) {
    struct Case {
        float accuracy;
        int entries;
        // The length of this list also sets how many steps the case runs.
        std::vector<float> targetsX;  // targetPos.x after each physics step
    };
    // Accuracy 0 never changes the target; a huge accuracy takes a new one every
    // step: entry 1, then entry 0 for ever (the index stays at its last value).
    for (const Case& c : {Case{0, 3, {0, 0, 0, 0}}, Case{1e6f, 3, {5, 0, 0, 0}}, Case{1e6f, 1, {0, 0, 0, 0}}}) {
        HeroRig r;
        std::vector<SceneObject*> pts;
        for (int i = 0; i < c.entries; ++i) {
            auto& p = r.h.object("P" + std::to_string(i));
            // Entry i stands at x = 5i, so targetPos.x tells which entry was picked: 0, 5 or 10.
            p.transform().setPosition({5.f * static_cast<float>(i), 0, 10});
            pts.push_back(&p);
        }
        auto& patch = r.h.object("Patch");
        patch.setActive(false);
        auto& m = patch.add<Move>();
        for (auto* p : pts) {
            m.points.push_back(Ref<SceneObject>(*p));
            m.orients.push_back(Ref<SceneObject>(*p));
        }
        m.DummyTarget = Ref<SceneObject>(*pts[0]);
        m.currentObject = m.DummyTarget;
        m.accuracy = c.accuracy;
        patch.setActive(true);
        for (std::size_t s = 0; s < c.targetsX.size(); ++s) {
            r.h.frames(1);
            EXPECT_FLOAT_EQ(m.targetPos.x, c.targetsX[s]) << "accuracy " << c.accuracy << ", step " << s;
        }
    }
    // nextIndex changes the index it is given. From 0 with three entries it returns 1, then 2; at
    // the end of the list it returns 0 but leaves i at 2.
    int i = 0;
    EXPECT_EQ(Move::nextIndex(i, 3), 1);
    EXPECT_EQ(Move::nextIndex(i, 3), 2);
    EXPECT_EQ(Move::nextIndex(i, 3), 0);
    EXPECT_EQ(i, 2);
}

TEST(MoveTest, SetNewTargetMovesThePatchUnderTheTargetsGrandparentsFirstChild) {
    HeroRig r;
    auto& building = r.h.object("Building");
    // Must be created before Slots, since the patch goes under the first child of Building, the
    // slot's grandparent.
    auto& floor = r.h.object("Floor0", &building.transform());
    auto& slots = r.h.object("Slots", &building.transform());
    auto& slot = r.h.object("Slot", &slots.transform());
    slot.transform().setPosition({3, 0, 0});
    auto& pile = r.h.object("Pile");
    auto& patch = r.h.object("Patch", &pile.transform());
    patch.setActive(false);
    auto& m = patch.add<Move>();
    m.Isinstiate = true;
    m.setEnabled(false);
    patch.setActive(true);
    m.handTo(slot);
    // Three frames are about 0.05 s, so the move to the new parent is still pending.
    r.h.frames(3);
    EXPECT_EQ(patch.transform().parent(), &pile.transform()) << "only after 0.1 s";
    r.h.runFor(0.1);
    EXPECT_EQ(patch.transform().parent(), &floor.transform());
    ASSERT_TRUE(m.newObject);
    // The new object takes the patch's former place in the pile.
    EXPECT_EQ(m.newObject->transform().parent(), &pile.transform());
    EXPECT_EQ(m.points[0].tryGet(), &slot);
}
