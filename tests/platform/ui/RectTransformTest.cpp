/*
 * Checks how a RectTransform's rectangle follows from its anchors, size, offset, parent and scale.
 * anchoredPosition counts y upwards, while rectangles count it down from the top-left corner.
 * rect() is in canvas units and screenRect() in screen pixels, so they differ once the canvas
 * scale factor is not 1. No frames are stepped: a changed field shows in the next read.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/ui/Canvas.h"

using namespace plat;

namespace {

struct AnchorCase {
    const char* preset;
    // On a stretched axis this is added to the parent's extent instead of being the size itself:
    // -40 on 1280 gives 1240.
    Vec2 size;
    Vec2 pos;
    Rect expected;  // worked by hand on 1280×720, origin top-left, y down
};

class RectTransformTest : public ::testing::Test {
protected:
    plat::testing::Harness h;
    Canvas& canvas = h.spawn<Canvas>("UI");

    RectTransform& rect(const std::string& name, const char* preset, Vec2 size, Vec2 pos, Transform* parent = nullptr) {
        auto& r = h.object(name, parent ? parent : &canvas.transform()).add<RectTransform>();
        // The preset goes first because it can reset the size, as "stretch" does; a sizeDelta set
        // earlier would be lost.
        EXPECT_TRUE(r.setAnchorPreset(preset)) << preset;
        r.sizeDelta = size;
        r.anchoredPosition = pos;
        return r;
    }
};

TEST_F(RectTransformTest, AnchorPresetsOnReferenceCanvas) {
    // For the first case the right edge is 1280 - 20 = 1260 and the left 1260 - 220 = 1040; the
    // bottom is 720 - 20 = 700 and the top 700 - 80 = 620. In the second stretch case, 40 less on
    // both axes, centred, leaves a margin of 20 all round.
    const AnchorCase cases[] = {
        {"bottom-right", {220, 80}, {-20, 20}, {1040, 620, 220, 80}},
        {"top-left", {100, 50}, {10, -10}, {10, 10, 100, 50}},
        {"centre", {200, 100}, {0, 0}, {540, 310, 200, 100}},
        {"center", {200, 100}, {0, 0}, {540, 310, 200, 100}},
        {"top-centre", {360, 22}, {0, -80}, {460, 80, 360, 22}},
        {"stretch", {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        {"stretch", {-40, -40}, {0, 0}, {20, 20, 1240, 680}},
        {"bottom-stretch", {-100, 60}, {0, 0}, {50, 660, 1180, 60}},
        {"stretch-right", {64, 0}, {0, 0}, {1216, 0, 64, 720}},
    };
    for (auto& c : cases) {
        auto& r = rect(c.preset, c.preset, c.size, c.pos);
        EXPECT_EQ(r.rect(), c.expected) << c.preset << " size " << c.size.x << "x" << c.size.y;
        // Canvas and screen are both 1280 x 720 here, so the scale factor is 1 and the two
        // rectangles agree.
        EXPECT_EQ(r.screenRect(), c.expected) << c.preset;
    }
}

TEST_F(RectTransformTest, UnknownPresetChangesNothing) {
    auto& r = h.object("R", &canvas.transform()).add<RectTransform>();
    // Misspelled on purpose: the call returns false and the centred defaults stay.
    EXPECT_FALSE(r.setAnchorPreset("bottom-rihgt"));
    EXPECT_EQ(r.anchorMin, Vec2(0.5f, 0.5f));
    EXPECT_EQ(r.pivot, Vec2(0.5f, 0.5f));
}

TEST_F(RectTransformTest, ChildFollowsItsTransformParent) {
    auto& a = rect("A", "bottom-right", {220, 80}, {-20, 20});
    auto& b = rect("B", "top-left", {100, 50}, {10, -10});
    auto& child = rect("Child", "centre", {20, 20}, {0, 0}, &a.transform());
    EXPECT_EQ(child.rect(), (Rect{1140, 650, 20, 20}));  // centre of A = (1150, 660)
    EXPECT_EQ(child.parentRect(), &a);

    // Only the parent changes; the child's centred anchors are then applied to B.
    child.transform().setParent(&b.transform(), false);
    EXPECT_EQ(child.rect(), (Rect{50, 25, 20, 20}));  // centre of B = (60, 35)

    child.setAnchorPreset("stretch");
    // Keeping the old 20 x 20 sizeDelta would make the child 120 x 70, so the preset has to clear
    // it to match B.
    EXPECT_EQ(child.rect(), b.rect());
    EXPECT_EQ(child.size(), Vec2(100, 50));
}

TEST_F(RectTransformTest, ScaleIsAboutThePivotAndInherited) {
    auto& panel = rect("Panel", "centre", {200, 100}, {0, 0});
    panel.setScale({2, 2});
    // The centre (640, 360) stays put: 400 x 200 around it starts at 640 - 200 = 440 and 360 - 100
    // = 260.
    EXPECT_EQ(panel.rect(), (Rect{440, 260, 400, 200}));
    auto& corner = rect("Corner", "top-left", {10, 10}, {0, 0}, &panel.transform());
    EXPECT_EQ(corner.rect(), (Rect{440, 260, 20, 20}));
    // Size is unscaled; setting it keeps the anchors.
    EXPECT_EQ(panel.size(), Vec2(200, 100));
    // Wider than the canvas, and not cut down to it.
    panel.setSize({4300, 100});
    EXPECT_EQ(panel.size(), Vec2(4300, 100));
}

TEST_F(RectTransformTest, CanvasScalesToTheScreen) {
    auto& r = rect("Start", "bottom-right", {220, 80}, {-20, 20});
    // 2560 / 1280 = 2. Canvas units stay as they were, and screen pixels double: 1040 becomes 2080
    // and 80 becomes 160.
    canvas.setScreenSize({2560, 1440});
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.f);
    EXPECT_EQ(r.rect(), (Rect{1040, 620, 220, 80}));
    EXPECT_EQ(r.screenRect(), (Rect{2080, 1240, 440, 160}));

    // A wider screen matched on height gets a wider canvas, not stretched widgets.
    canvas.setScreenSize({1920, 720});
    canvas.matchWidthOrHeight = 1;
    // Matching on height gives a factor of 720 / 720 = 1, so the canvas is 1920 units wide and the
    // button's left edge moves to 1920 - 20 - 220 = 1680.
    EXPECT_EQ(canvas.size(), Vec2(1920, 720));
    EXPECT_EQ(r.screenRect(), (Rect{1680, 620, 220, 80}));
}

}  // namespace
