// Button, Slider, Image and Toggle state rules, driven directly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"

using namespace plat;

namespace {

// Members are initialised in declaration order, so h must stay first: ui, button and driver are
// all built from it. The spawn callback puts the button under ui, which lets a test switch it off
// through its parent and gives it the path UI/Start that the fault log prints.
struct ButtonFixture : ::testing::Test {
    plat::testing::Harness h;
    SceneObject& ui = h.object("UI");
    Button& button = h.spawn<Button>("Start", [&](Button& b) { b.transform().setParent(&ui.transform()); });
    UiDriver& driver = UiDriver::of(h.world());
    std::vector<std::string> calls;
};

TEST_F(ButtonFixture, DoesNothingWhenNotUsable) {
    button.onClick.add([&] { calls.push_back("clicked"); });
    button.interactable = false;
    // The return value of click tells whether the control accepted it. Each of the four ways to
    // block the button is undone before the next one is tried, so a false result has only one
    // possible cause.
    EXPECT_FALSE(driver.click(button.object()));
    button.interactable = true;
    button.object().setActive(false);
    EXPECT_FALSE(driver.click(button.object()));
    button.object().setActive(true);
    ui.setActive(false);  // inactive through its parent
    EXPECT_FALSE(driver.click(button.object()));
    ui.setActive(true);
    button.setEnabled(false);
    EXPECT_FALSE(driver.click(button.object()));
    EXPECT_TRUE(calls.empty());
    button.setEnabled(true);
    EXPECT_TRUE(driver.click(button.object()));
    EXPECT_EQ(calls, std::vector<std::string>{"clicked"});
}

// Bindings and listeners are added interleaved on purpose: the expected order shows that all
// bindings run first, each group in the order it was added.
TEST_F(ButtonFixture, BindingsThenListenersInOrderAndRepeatsBothRun) {
    auto listener = [&] { calls.push_back("late"); };
    button.onClick.add([&] { calls.push_back("runtime-1"); });
    button.addBinding([&] { calls.push_back("binding-1"); });
    button.onClick.add(listener);
    // Adding the same listener twice keeps two entries, so one click pushes "late" twice.
    button.onClick.add(listener);
    button.addBinding([&] { calls.push_back("binding-2"); });
    driver.click(button.object());
    EXPECT_EQ(calls, (std::vector<std::string>{"binding-1", "binding-2", "runtime-1", "late", "late"}));
}

TEST_F(ButtonFixture, FaultInOneListenerDoesNotStopTheNext) {
    button.addBinding([&] { throw MissingReference("reference is not set"); });
    button.onClick.add([&] { calls.push_back("second"); });
    // A throwing binding does not make the click count as refused. The fault is caught per
    // callback and logged with the event name and the object's path.
    EXPECT_TRUE(driver.click(button.object()));
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_TRUE(Log::contains("fault: reference is not set in Button.onClick on UI/Start"));
}

TEST_F(ButtonFixture, ClickedControlIsTheButtonWhileItsClickRuns) {
    h.object("7", &ui.transform()).add<Button>().onClick.add([&] {
        calls.push_back(UiDriver::clickedControl() ? UiDriver::clickedControl()->name : "none");
    });
    driver.click(*h.world().findPath("UI/7"));
    EXPECT_EQ(calls, std::vector<std::string>{"7"});
    // The clicked control is only set while the callbacks run; after the click it is null again.
    EXPECT_EQ(UiDriver::clickedControl(), nullptr);
}

TEST(HoldButton, DownOnPressUpOnReleaseAndOnDeactivation) {
    plat::testing::Harness h;
    auto& driver = UiDriver::of(h.world());
    auto& b = h.spawn<HoldButton>("Brake");
    std::vector<std::string> calls;
    b.onDown.add([&] { calls.push_back("down"); });
    b.onUp.add([&] { calls.push_back("up"); });
    EXPECT_TRUE(driver.press(b.object()));
    EXPECT_TRUE(b.isHeld());
    EXPECT_TRUE(driver.release(b.object()));
    EXPECT_FALSE(b.isHeld());
    EXPECT_FALSE(driver.release(b.object()));  // not held: no second up
    driver.press(b.object());
    // Switching the object off while it is held fires the second "up" without any release call.
    b.object().setActive(false);  // nothing stays stuck on
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "down", "up"}));
    // The object is still inactive here, so the press is refused and adds no third "down".
    EXPECT_FALSE(driver.press(b.object()));
}

struct SliderFixture : ::testing::Test {
    plat::testing::Harness h;
    UiDriver& driver = UiDriver::of(h.world());
    Slider& slider = h.spawn<Slider>("Boom", [](Slider& s) {
        s.minValue = -1;
        s.maxValue = 1;
    });
    std::vector<float> changes;
    // The listener is added before each test body. GoogleTest builds a new fixture per test, so
    // changes starts empty and capturing this stays valid for the slider's use.
    void SetUp() override {
        slider.onValueChanged.add([this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderFixture, FiresWithTheNewValueOnlyOnChange) {
    EXPECT_TRUE(driver.setSlider(slider.object(), 0.25f));
    // True means the slider accepted the input, not that its value moved: the second 0.25 is
    // accepted but fires no event.
    EXPECT_TRUE(driver.setSlider(slider.object(), 0.25f));
    EXPECT_TRUE(driver.setSlider(slider.object(), 7.f));   // clamps to 1
    EXPECT_TRUE(driver.setSlider(slider.object(), 1.5f));  // still 1: no event
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.f}));
    slider.interactable = false;
    EXPECT_FALSE(driver.setSlider(slider.object(), 0.f));
    EXPECT_EQ(slider.value(), 1.f);
}

TEST_F(SliderFixture, WholeNumbersClampThenRound) {
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    // 64.5 gives 65, so halves go up and not to the even neighbour 64. 100.7 is clamped to 100,
    // and NaN ends at the minimum instead of being stored.
    const std::pair<float, float> cases[] = {{64.4f, 64}, {64.6f, 65}, {64.5f, 65}, {-3.f, 0}, {100.7f, 100}, {NAN, 0}};
    for (auto [in, out] : cases) {
        slider.setValue(in);
        EXPECT_EQ(slider.value(), out) << in;
    }
}

TEST_F(SliderFixture, SpringBackFiresValueChangedWithRest) {
    slider.springBack = true;
    driver.press(slider.object());
    driver.setSlider(slider.object(), 0.8f);
    driver.release(slider.object());
    // The release writes the rest value through the normal change path, so listeners see 0.8 and
    // then 0, the rest used until restValue is set.
    EXPECT_EQ(changes, (std::vector<float>{0.8f, 0.f}));
    EXPECT_EQ(slider.value(), 0.f);

    slider.restValue = -0.5f;  // a configured rest
    driver.setSlider(slider.object(), 0.3f);
    // No explicit press came before this release, yet the slider still goes back, now to -0.5.
    driver.release(slider.object());
    EXPECT_EQ(slider.value(), -0.5f);
    EXPECT_EQ(changes.back(), -0.5f);
}

TEST(Image, FillClampsOnEveryWrite) {
    plat::testing::Harness h;
    auto& img = h.spawn<Image>("Bar");
    // NaN compares false with everything, so a clamp made only of comparisons could let it
    // through. It has to come out as 0, while infinity becomes 1.
    const std::pair<float, float> cases[] = {{1.3f, 1.f}, {0.25f, 0.25f}, {-0.2f, 0.f}, {NAN, 0.f}, {INFINITY, 1.f}};
    for (auto [in, out] : cases) {
        img.setFillAmount(in);
        EXPECT_EQ(img.fillAmount(), out) << in;
    }
    img.setFillAmount(0.6f);
    img.setFillAmount(img.fillAmount() + 0.6f);
    // 0.6 + 0.6 is about 1.2, which must be stored as exactly 1, so that code may test for a full
    // bar with ==.
    EXPECT_TRUE(img.fillAmount() == 1.0f);
}

TEST(Toggle, ClickFlipsAndFiresOnChangeOnly) {
    plat::testing::Harness h;
    auto& t = h.spawn<Toggle>("Sound");
    std::vector<bool> seen;
    t.onValueChanged.add([&](bool on) { seen.push_back(on); });
    // The toggle starts off, so the click gives true. Setting true again changes nothing and stays
    // silent, and only the change to false adds the second event.
    UiDriver::of(h.world()).click(t.object());
    t.setIsOn(true);
    t.setIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
