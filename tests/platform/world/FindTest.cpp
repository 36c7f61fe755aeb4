/*
 * Checks how objects are looked up, parented and carried through scene loads. Global lookups by
 * name, type or tag skip inactive objects, while a child search or a full path still reaches them.
 * The scene tests define builders by name and load them through the harness, then use the same
 * global lookups to see what survived.
 */
#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/world/Scene.h"

using namespace plat;
using plat::testing::Harness;

namespace {
struct Marker : Behaviour {};
}  // namespace

TEST(FindTest, GlobalFindSeesActiveObjectsOnlyAndChildFindSeesInactiveToo) {
    Harness h;
    auto& titles = h.object("Titles");
    auto& text = h.object("Text1", &titles.transform());
    text.setActive(false);
    EXPECT_EQ(findObject("Titles"), &titles);
    // Text1 is inactive, so the global search misses it, although the child search and the path
    // below both return it.
    EXPECT_EQ(findObject("Text1"), nullptr);
    ASSERT_NE(titles.transform().find("Text1"), nullptr);
    EXPECT_EQ(&titles.transform().find("Text1")->object(), &text);
    EXPECT_EQ(h.world().findPath("Titles/Text1"), &text);
}

TEST(FindTest, TagsAndFirstOfTypeFollowCreationOrder) {
    Harness h;
    auto& a = h.spawn<Marker>("A");
    auto& b = h.spawn<Marker>("B");
    a.object().setTag("mysounds");
    b.object().setTag("mysounds");
    EXPECT_EQ(findFirst<Marker>(), &a);
    a.object().setActive(false);
    EXPECT_EQ(findFirst<Marker>(), &b);
    // Object A carries the tag too but was switched off above, so only B is returned.
    EXPECT_EQ(findAllWithTag("mysounds"), (std::vector<SceneObject*>{&b.object()}));
}

TEST(FindTest, ChildIndexOutOfRangeIsAFault) {
    Harness h;
    auto& o = h.object("O");
    EXPECT_THROW(o.transform().child(0), IndexOutOfRange);
    List<int> l{1, 2};
    // The list holds two items, so 2 is the first index past the end. Both this and a negative
    // index throw instead of reading outside the list.
    EXPECT_THROW(l[2], IndexOutOfRange);
    EXPECT_THROW(l[-1], IndexOutOfRange);
}

TEST(FindTest, ReparentKeepsWorldPoseAndCannotMakeACycle) {
    Harness h;
    auto& slot = h.object("Slot");
    slot.transform().setPosition({10, 0, 0});
    slot.transform().setEulerAngles({0, 90, 0});
    auto& bar = h.object("Bar");
    bar.transform().setPosition({10, 0, 5});
    // The world position set before must survive the new parent, so the local position is
    // recomputed.
    bar.transform().setParent(&slot.transform());
    EXPECT_EQ(bar.transform().position(), (Vec3{10, 0, 5}));
    // Parent yaw 90 turns +z to +x, so a world offset of +5 z is local -5 x.
    EXPECT_EQ(bar.transform().localPosition(), (Vec3{-5, 0, 0}));
    // Bar is already a child of Slot, so the reverse link would close a loop and is refused with a
    // Fault.
    EXPECT_THROW(slot.transform().setParent(&bar.transform()), Fault);
}

TEST(FindTest, PersistentObjectSurvivesASceneLoad) {
    Harness h;
    Scenes::define("One", [](World& w) {
        w.createObject("Keeper");
        w.createObject("Plain");
        return success();
    });
    Scenes::define("Two", [](World& w) {
        w.createObject("Other");
        return success();
    });
    h.load("One");
    // This must come after the load that creates Keeper and before the one that replaces the
    // scene. Plain gets no such call and is gone after "Two".
    keepAcrossLoads(h.at("Keeper"));
    h.load("Two");
    EXPECT_NE(findObject("Keeper"), nullptr);
    EXPECT_EQ(findObject("Plain"), nullptr);
    EXPECT_NE(findObject("Other"), nullptr);
    EXPECT_EQ(Scenes::activeName(), "Two");
}

TEST(FindTest, AFailedSceneBuildLeavesTheRunningSceneAlone) {
    Harness h;
    Scenes::define("Good", [](World& w) {
        w.createObject("Here");
        return success();
    });
    Scenes::define("Broken", [](World& w) {
        // An object is created before the builder fails, so the test can show that a half-built
        // scene does not leak into the running one.
        w.createObject("HalfBuilt");
        return failure("broken on purpose");
    });
    h.load("Good");
    h.load("Broken");
    EXPECT_EQ(Scenes::activeName(), "Good");
    EXPECT_NE(findObject("Here"), nullptr);
    EXPECT_EQ(findObject("HalfBuilt"), nullptr);
    EXPECT_TRUE(Log::contains("scene \"Broken\" refused: broken on purpose; staying in Good"));
}
