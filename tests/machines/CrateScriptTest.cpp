#include "machines/CrateScript.h"

#include <gtest/gtest.h>

#include "PropRig.h"
#include "machines/ChangeOutline.h"
#include "machines/FixBox.h"
#include "machines/ObjectsManagerforkLifter.h"
#include "machines/SliderHandler.h"
#include "platform/packages/OutlineEffect.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

namespace {

// A fork (kinematic, its picking volume tagged "Picked"), crates with their
// pointer arrow and pulsing highlight, and one slot per crate that the
// forklift's object manager shows as each crate is picked.
struct Yard : PropRig {
    SceneObject* fork = nullptr;
    ObjectsManagerforkLifter* manager = nullptr;
    std::vector<SceneObject*> crates, slots, arrows, highlights;

    explicit Yard(int total) {
        gp->TotalCount = total;
        fork = &body("Fork", "Picked", {0, 3, -20}, {1, 0.2f, 1.1f}, true);
        fork->add<FixBox>();
        for (int i = 0; i < total; ++i) {
            auto& slot = zone("Slot" + std::to_string(i), "PipePos", {10.f + 10.f * i, 0, 0}, {2, 6, 2});
            slot.setActive(false);
            slots.push_back(&slot);
        }
        manager = &h.spawn<ObjectsManagerforkLifter>("Manager", [&](ObjectsManagerforkLifter& m) {
            m.TotalObjectsCount = total;
            for (auto* s : slots) m.Objects.push_back(Ref<SceneObject>(*s));
        });
        for (int i = 0; i < total; ++i) {
            auto& c = body("Crate" + std::to_string(i), "Object", {-10.f * (i + 1), 0.75f, 0}, {1.3f, 1.3f, 1.5f});
            c.setActive(false);
            auto& arrow = h.object("Arrow", &c.transform());
            auto& hl = h.object("Highlight", &c.transform());
            auto& hlBox = hl.add<BoxCollider>();
            hlBox.size = {1.4f, 1.4f, 1.6f};
            hlBox.setTrigger(true);
            hl.add<OutlineEffect>();
            hl.add<ChangeOutline>().isChange = true;
            c.add<CrateScript>().ArrowToHide = Ref<SceneObject>(arrow);
            c.setActive(true);
            crates.push_back(&c);
            arrows.push_back(&arrow);
            highlights.push_back(&hl);
        }
        h.frames(1);
    }
    float fill() { return gp->Stonefiller->fillAmount(); }
    void forkTo(Vec3 p) { fork->transform().setPosition(p); }
};

}  // namespace

TEST(CrateScriptTest, PickedOnTheForkThenDeliveredAfter334StepsInItsSlotAndCountedOnce) {
    Yard y(2);
    SceneObject& crate = *y.crates[0];
    Keep<SceneObject> arrow(*y.arrows[0]);
    // The highlight pulses between widths 1 and 4 until the fork comes.
    y.h.runFor(0.5);
    EXPECT_GT(y.highlights[0]->get<OutlineEffect>()->width, 1.5f);

    y.forkTo({-10, 0.75f, 0});
    y.steps(2);
    EXPECT_EQ(crate.transform().parent(), &y.fork->transform());
    EXPECT_EQ(crate.tag(), "Untagged");
    EXPECT_LT(crate.transform().localPosition().length(), 1e-5f);
    EXPECT_TRUE(crate.transform().localRotation() == Quat::euler({-90, 0, 0}));
    EXPECT_EQ(crate.get<RigidBody>(), nullptr);
    EXPECT_FLOAT_EQ(*SliderHandler::Slider7Val, 1.f);
    EXPECT_TRUE(y.slots[0]->activeSelf());
    EXPECT_FALSE(y.slots[1]->activeSelf());
    EXPECT_TRUE(arrow->destroyed());
    EXPECT_FALSE(y.highlights[0]->activeSelf());

    // A second later it has a kinematic body again (and the fork's touch does nothing more).
    y.h.runFor(1.05);
    ASSERT_NE(crate.get<RigidBody>(), nullptr);
    EXPECT_TRUE(crate.get<RigidBody>()->kinematic());
    EXPECT_EQ(crate.transform().parent(), &y.fork->transform());

    // Into its slot: 0.003 per physics step, so the 334th stay delivers.
    Vec3 slotAt = y.slots[0]->transform().position();
    y.forkTo(slotAt + Vec3{0, 2, 0});
    y.steps(1);  // enter
    y.steps(333);
    EXPECT_LT(y.fill(), 1.f);
    EXPECT_GT(y.fill(), 0.99f);
    EXPECT_EQ(y.count(), 0);
    y.steps(1);
    EXPECT_EQ(y.count(), 1);
    EXPECT_EQ(y.manager->ObjectCount, 1);
    EXPECT_EQ(y.fill(), 0.f);
    EXPECT_EQ(crate.transform().parent(), nullptr);
    EXPECT_LT((crate.transform().position() - slotAt).length(), 1e-4f);
    EXPECT_EQ(crate.get<CrateScript>(), nullptr);
    EXPECT_TRUE(y.slots[0]->destroyed());
    y.steps(50);
    EXPECT_EQ(y.count(), 1);
    EXPECT_FALSE(*GamePlayScript::GameComplete);
}

TEST(CrateScriptTest, LeavingTheSlotCostsATenthAtOnceAndReEnteringGoesOnFromThere) {
    Yard y(1);
    y.forkTo({-10, 0.75f, 0});
    y.steps(2);
    y.h.runFor(1.05);
    Vec3 slotAt = y.slots[0]->transform().position();
    y.forkTo(slotAt + Vec3{0, 2, 0});
    y.steps(101);  // enter, then 100 stays
    EXPECT_NEAR(y.fill(), 0.3f, 1e-4f);
    y.forkTo({0, 2, -20});
    y.steps(1);
    EXPECT_NEAR(y.fill(), 0.2f, 1e-4f);
    y.steps(20);
    EXPECT_NEAR(y.fill(), 0.2f, 1e-4f);  // out of the slot the bar holds
    y.forkTo(slotAt + Vec3{0, 2, 0});
    y.steps(11);
    EXPECT_NEAR(y.fill(), 0.23f, 1e-4f);
}

TEST(CrateScriptTest, TheLastCrateIsCountedByBothCountersYetTheLevelIsPaidOnce) {
    // The controller's CheckCount and the forklift's manager both reach their
    // totals on the last crate; both ask for completion, the level pays once.
    Yard y(1);
    y.forkTo({-10, 0.75f, 0});
    y.steps(2);
    y.h.runFor(1.05);
    y.forkTo(y.slots[0]->transform().position() + Vec3{0, 2, 0});
    y.steps(335);
    EXPECT_EQ(y.count(), 1);
    EXPECT_EQ(y.manager->ObjectCount, 1);
    EXPECT_TRUE(*GamePlayScript::GameComplete);
    EXPECT_EQ(y.completions(), 1);
}
