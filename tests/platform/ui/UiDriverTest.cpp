// Pointer input through the input system: hit testing, touch-screen click
// rules, holds, drags.
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {

// Fixture for pointer tests. The scene base is built before the members, which matters because
// driver and in are taken from its world. Scripted input is handled when a frame runs, so the
// tests step a frame between events that must be seen apart.
struct UiDriverTest : ::testing::Test, plat::testing::UiTestScene {
    UiDriver& driver = UiDriver::of(h.world());
    ScriptedInput& in = InputSystem::of(h.world()).scripted();
    std::vector<std::string> clicks;

    // Places a button by its centre and logs its name on a click. The name is captured by value,
    // since the parameter is gone by the time a click comes.
    Button& button(const std::string& name, float cx, float cy, float w = 200, float hh = 100,
                   Transform* parent = nullptr) {
        auto& b = place<Button>(name, cx, cy, w, hh, parent);
        b.onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }
    // Press and release get a frame each, so the driver sees the button go down before it comes
    // up.
    void tapAt(Vec2 p) {
        in.pointerMove(p);
        in.mouseDown(0);
        h.frames(1);
        in.mouseUp(0);
        h.frames(1);
    }
};

TEST_F(UiDriverTest, TopMostOfOverlappingButtonsTakesTheClick) {
    button("Back", 300, 300);
    // Back covers x 200 to 400 and y 250 to 350, Front x 250 to 450 and y 270 to 370.
    auto& front = button("Front", 350, 320);  // later sibling: drawn over Back
    tapAt({360, 330});                        // inside both
    tapAt({210, 260});                        // Back only
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));

    front.object().setActive(false);  // inactive objects take no pointer
    tapAt({360, 330});
    EXPECT_EQ(clicks.back(), "Back");

    front.object().setActive(true);
    front.get<Image>()->raycastTarget = false;  // nor do images that let it through
    tapAt({360, 330});
    EXPECT_EQ(clicks.back(), "Back");
    // Four taps, four clicks: a tap never reached both buttons.
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(UiDriverTest, HigherCanvasSortOrderIsOnTop) {
    auto& overlay = h.spawn<Canvas>("Dialog", [](Canvas& c) { c.sortOrder = 5; });
    button("Dialog/Ok", 640, 360, 200, 100, &overlay.transform());
    // Raised above the dialog's 5, and later put back to 0, to show that the order is read at the
    // time of the tap and not fixed at creation.
    canvas.sortOrder = 10;  // now the HUD canvas, though made first, is above the dialog
    button("Hud/Start", 640, 360);
    tapAt({640, 360});
    canvas.sortOrder = 0;
    tapAt({640, 360});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Hud/Start", "Dialog/Ok"}));
}

TEST_F(UiDriverTest, ReleaseOutsideIsNotAClick) {
    auto& b = button("Start", 300, 300);
    in.pointerMove({300, 300});
    in.mouseDown(0);
    h.frames(1);
    EXPECT_TRUE(b.isPressed());
    EXPECT_TRUE(UiDriver::pointerOverUi());
    // Far outside the button, which covers x 200 to 400 and y 250 to 350.
    in.pointerMove({900, 600});
    h.frames(1);
    EXPECT_TRUE(UiDriver::pointerOverUi());  // the press began on UI
    in.mouseUp(0);
    h.frames(1);
    EXPECT_FALSE(b.isPressed());
    EXPECT_TRUE(clicks.empty());
    // With the press over, only the pointer's own position counts, and it is off the UI.
    EXPECT_FALSE(UiDriver::pointerOverUi());

    // Wandering off and back before letting go is still a click.
    in.mouseDown(0);
    // The pointer was still at (900, 600) when the press was scripted. Both fall in one frame, and
    // the press lands on the button.
    in.pointerMove({300, 300});
    h.frames(1);
    in.pointerMove({900, 600});
    h.frames(1);
    // Return and release share a frame too, so the release has to be judged at the new position.
    in.pointerMove({310, 310});
    in.mouseUp(0);
    h.frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Start"});
}

TEST_F(UiDriverTest, PressOnNonInteractableButtonDoesNotFallThrough) {
    button("Under", 300, 300);
    auto& top = button("Top", 300, 300);
    // It still covers Under completely and swallows the press, although it gives no click of its
    // own.
    top.interactable = false;
    tapAt({300, 300});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiDriverTest, LabelOnAButtonDoesNotStealTheClick) {
    auto& b = button("Start", 300, 300);
    // As large as the button and its child, so the tap meets the label first and has to count for
    // the button beneath.
    place<Text>("Label", 100, 50, 200, 100, &b.transform()).text = "Start";
    tapAt({300, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"Start"});
}

TEST_F(UiDriverTest, TwoFingersHoldTwoButtons) {
    auto& left = place<HoldButton>("Left", 100, 600, 110, 110);
    auto& gas = place<HoldButton>("Gas", 1180, 600, 110, 110);
    in.touchDown(0, {100, 600});
    in.touchDown(1, {1180, 600});
    h.frames(1);
    EXPECT_TRUE(left.isHeld());
    EXPECT_TRUE(gas.isHeld());
    // The argument is the touch number, so fingers are asked about separately.
    EXPECT_TRUE(UiDriver::pointerOverUi(1));
    // Lifting one finger must not release the button held by the other.
    in.touchUp(0);
    h.frames(1);
    EXPECT_FALSE(left.isHeld());
    EXPECT_TRUE(gas.isHeld());
    // Finger 1 is still down, so it is the flag alone that ends the hold.
    gas.interactable = false;  // a held button that stops being usable lets go
    h.frames(1);
    EXPECT_FALSE(gas.isHeld());
}

TEST_F(UiDriverTest, SliderFollowsThePointerAndSpringsBack) {
    auto& s = place<Slider>("Boom", 640, 360, 60, 260);  // y 230..490
    s.direction = Slider::Direction::BottomToTop;
    s.minValue = -1;
    // On release the value goes to 0, not to minValue, and the listener hears of that as well.
    s.springBack = true;
    std::vector<float> seen;
    s.onValueChanged.add([&](float v) { seen.push_back(v); });
    // Counted from the bottom edge: (490 - 295) / 260 = 0.75, which gives 0.5.
    in.pointerMove({640, 295});  // three quarters up: -1 + 2 * 0.75
    in.mouseDown(0);
    h.frames(1);
    in.pointerMove({640, 490});  // the bottom
    h.frames(1);
    in.mouseUp(0);
    h.frames(1);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, -1.f, 0.f}));
}

TEST_F(UiDriverTest, DragAreaDragsPastTheThreshold) {
    auto& pad = place<DragArea>("Pad", 640, 360, 400, 400);
    std::vector<std::string> seen;
    pad.onBeginDrag.add([&] { seen.push_back("begin"); });
    pad.onDrag.add([&](Vec2 d) { seen.push_back("drag " + std::to_string(int(d.x))); });
    pad.onEndDrag.add([&] { seen.push_back("end"); });
    in.pointerMove({640, 360});
    in.mouseDown(0);
    h.frames(1);
    // 5 pixels from the press: neither "begin" nor "drag" is reported yet.
    in.pointerMove({645, 360});  // under the threshold
    h.frames(1);
    in.pointerMove({665, 360});
    h.frames(1);
    in.mouseUp(0);
    h.frames(1);
    // The drag reports 665 - 645 = 20, the step since the last frame, and not the 25 since the
    // press; the 5 pixels under the threshold are not made up.
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag 20", "end"}));
}

}  // namespace
