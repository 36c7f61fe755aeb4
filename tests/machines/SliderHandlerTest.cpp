/*
 * Calls the thirteen slider operations by name, as a bound widget would, and checks which shared
 * number each one writes and whether the crane sound starts over. One helper makes the call
 * through reflection, the other maps an index to the static it should change. The numbers are
 * shared by the whole process but return to zero on a level load, which the second test checks and
 * the first relies on for its starting zeros.
 */
#include "machines/SliderHandler.h"

#include <gtest/gtest.h>

#include "CraneTestLevel.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Scene.h"

using namespace game;

namespace {
// Calls the operation as a slider binding does: by name, with the widget's value.
void slide(int index, float v) {
    // The fatal checks here end this helper and not the calling test, and they need it to return
    // void. Index 3 looks up "Slider3Value".
    const plat::TypeInfo* t = plat::Reflection::find("SliderHandler");
    ASSERT_NE(t, nullptr);
    const plat::OpInfo* op = t->op("Slider" + std::to_string(index) + "Value");
    ASSERT_NE(op, nullptr);
    plat::Json arg = v;
    // The null object fits an operation that needs no instance, and an empty string as the result
    // means the call succeeded.
    EXPECT_EQ(plat::Reflection::call(*t, nullptr, *op, &arg, {}), "");
}
plat::ProcessStatic<float>* number(int i) {
    plat::ProcessStatic<float>* all[] = {
        &SliderHandler::Slider1Val,  &SliderHandler::Slider2Val,  &SliderHandler::Slider3Val,
        &SliderHandler::Slider4Val,  &SliderHandler::Slider5Val,  &SliderHandler::Slider6Val,
        &SliderHandler::Slider7Val,  &SliderHandler::Slider8Val,  &SliderHandler::Slider9Val,
        &SliderHandler::Slider10Val, &SliderHandler::Slider11Val, &SliderHandler::Slider12Val,
        &SliderHandler::Slider13Val};
    // Counts from 1, so i must lie between 1 and 13; there is no range check.
    return all[i - 1];
}
}  // namespace

TEST(SliderHandlerTest, EachOperationCopiesIntoItsOwnNumberAndOnly10To12RestartTheCraneSound) {
    game::testing::CraneLevel lvl;
    for (int i = 1; i <= 13; ++i) {
        SCOPED_TRACE(i);
        // Moves the sound's position off 0, so that reading 0 after the slide proves a restart.
        lvl.h.runFor(0.5);  // the sound runs on between changes
        int plays = lvl.craneSound->playCount();
        slide(i, -0.25f * static_cast<float>(i));
        // All thirteen are compared after each call, to catch an operation that writes a
        // neighbour's number. After i = 4 the first four hold -0.25 to -1 and the rest are still
        // 0. Multiples of 0.25 are exact in a float, so equality is fine, and the last one, -3.25,
        // shows that values are not clamped.
        for (int j = 1; j <= 13; ++j) EXPECT_EQ(**number(j), j <= i ? -0.25f * static_cast<float>(j) : 0.f);
        bool sounds = i >= 10 && i <= 12;
        EXPECT_EQ(lvl.craneSound->playCount(), plays + (sounds ? 1 : 0));
        if (sounds) {
            EXPECT_EQ(lvl.craneSound->time(), 0.f);  // from its beginning
        }
    }
    // Every value change restarts it again, even while it plays.
    lvl.h.runFor(1);
    slide(11, 0.3f);
    EXPECT_TRUE(lvl.craneSound->playing());
    EXPECT_EQ(lvl.craneSound->time(), 0.f);
    SliderHandler::StopCraneSound();
    EXPECT_FALSE(lvl.craneSound->playing());
}

TEST(SliderHandlerTest, NumbersGoBackToZeroWhenTheNextLevelLoads) {
    game::testing::CraneLevel lvl;
    slide(3, 1);
    slide(13, -1);
    // Plain frames must leave the numbers alone; the level load is what clears them.
    lvl.h.frames(3);
    EXPECT_EQ(*SliderHandler::Slider3Val, 1.f);
    // A level that builds nothing and reports success is enough, since only the change of level
    // matters.
    plat::Scenes::define("EmptyLevel", [](plat::World&) { return plat::success(); });
    lvl.h.load("EmptyLevel");
    EXPECT_EQ(*SliderHandler::Slider3Val, 0.f);
    EXPECT_EQ(*SliderHandler::Slider13Val, 0.f);
}
