/*
 * Feeds scripted key, mouse, touch and screen events into a harness world and checks what the
 * polling calls of Input and Screen report. A test queues events on the ScriptedInput, runs frames
 * so that the input phase takes them in, and then polls. Key edges and touch phases last a single
 * frame, so the number of frames between an event and its check is part of the expectation.
 */
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Fault.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/testing/Harness.h"

using namespace plat;

namespace {

// Members initialise in declaration order, so h has to stay first: sys is looked up from its
// world, and in comes from sys.
struct InputTest : ::testing::Test {
    plat::testing::Harness h;
    InputSystem& sys = InputSystem::of(h.world());
    ScriptedInput& in = sys.scripted();
};

TEST_F(InputTest, KeyWentDownForExactlyOneFrame) {
    in.keyDown(KeyCode::J);
    EXPECT_FALSE(Input::getKeyDown(KeyCode::J));  // not before the input phase
    h.frames(1);
    EXPECT_TRUE(Input::getKeyDown(106));
    EXPECT_TRUE(Input::getKey(KeyCode::J));
    h.frames(1);
    EXPECT_FALSE(Input::getKeyDown(KeyCode::J));
    EXPECT_TRUE(Input::getKey(KeyCode::J));
    in.keyUp(KeyCode::J);
    h.frames(1);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::J));
    EXPECT_FALSE(Input::getKey(KeyCode::J));
    h.frames(1);
    EXPECT_FALSE(Input::getKeyUp(KeyCode::J));
}

TEST_F(InputTest, TapHoldsOneFrameAndMouseButtonsAreKeys) {
    // One tap queues both edges: the press shows in the first frame and the release in the second,
    // with no further call.
    in.tap(KeyCode::Space);
    in.mouseDown(1);
    h.frames(1);
    EXPECT_TRUE(Input::getKeyDown(32));
    EXPECT_EQ(Input::getAxisRaw("Jump"), 1.f);
    EXPECT_TRUE(Input::getButtonDown("Jump"));
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_TRUE(Input::getKey(324));
    h.frames(1);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::getKey(KeyCode::Space));
    EXPECT_TRUE(Input::getMouseButton(1));
}

TEST_F(InputTest, KeyAxisRampsAndScriptOverrides) {
    // Harness frame is 1/64 s; sensitivity 3/s: 3/64 per frame.
    in.keyDown(KeyCode::RightArrow);
    h.frames(8);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1.f);
    // The raw axis jumps to 1 at once while the smoothed one climbs: 8 frames of 3/64 give 0.375.
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 24.f / 64);
    in.keyDown(KeyCode::A);  // both ways held cancel
    h.frames(1);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.f);
    in.keyUp(KeyCode::A);
    in.keyUp(KeyCode::RightArrow);
    in.keyDown(KeyCode::LeftArrow);
    h.frames(1);  // reversal snaps through zero
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -3.f / 64);

    in.setAxis("Vertical", 0.4f);  // an on-screen stick
    h.frames(3);
    // A key ramp would only have reached 9/64 after three frames, so an exact 0.4 shows that a
    // scripted value skips the smoothing.
    EXPECT_EQ(Input::getAxis("Vertical"), 0.4f);
    in.clearAxis("Vertical");
    h.frames(1);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 0.f);
}

TEST_F(InputTest, PointerAxesArePerFrameDeltas) {
    // Sets the starting point, so that the next move gives deltas of 30 and -20. The y axis flips
    // sign: going from 100 to 80 counts as up.
    in.pointerMove({100, 100});
    h.frames(1);
    in.pointerMove({130, 80});
    in.scroll(2);
    h.frames(1);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3.f);  // 30 px × 0.1
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), 2.f);  // 20 px up
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 2.f);
    EXPECT_EQ(Input::mousePosition(), Vec2(130, 80));
    h.frames(1);
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.f);
}

TEST_F(InputTest, UnknownAxisIsAFault) {
    EXPECT_THROW(Input::getAxis("Horizonal"), Fault);
    EXPECT_THROW(Input::getButton("Mouse X"), Fault);
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    in.touchDown(3, {10, 10});
    in.touchDown(4, {50, 50});
    // Both events arrive before a frame runs, yet touch 4 still reports Began, then Ended in the
    // next frame, and is gone in the third.
    in.touchUp(4);  // came and went within a frame
    h.frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    in.touchMove(3, {20, 15});
    h.frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(10, 5));
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
    h.frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_THROW(Input::getTouch(1), IndexOutOfRange);
}

TEST_F(InputTest, ScreenDefaultsAndReports) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));
    InputEvents::ScreenInfo s;
    s.width = 2340;
    s.height = 1080;
    // The insets are 80 pixels on both sides: 80 + 2180 leaves 80 of the 2340.
    s.safeArea = {80, 0, 2180, 1080};
    in.setScreen(s);
    h.frames(1);
    EXPECT_EQ(Screen::width(), 2340);
    EXPECT_EQ(Screen::safeArea().width, 2180.f);
}

}  // namespace
