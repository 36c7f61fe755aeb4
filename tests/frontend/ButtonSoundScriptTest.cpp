/*
 * Checks that ButtonSoundScript logs a touch that lands on an interface element and stays silent
 * for one that lands beside it.
 */
#include "frontend/ButtonSoundScript.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

TEST(ButtonSoundScriptTest, LogsOnlyTouchesOverTheInterface) {
    Harness h;
    auto& canvas = h.object("Canvas");
    canvas.add<Canvas>().setScreenSize({1280, 720});
    auto& panel = h.object("Panel", &canvas.transform());
    auto& rt = panel.add<RectTransform>();
    rt.setAnchorPreset("top-left");
    // On the 1280 by 720 screen the touch at (100, 100) hits this panel and the one at (1000, 600)
    // does not.
    rt.sizeDelta = {200, 200};
    panel.add<Image>();
    UiDriver::of(h.world());
    h.spawn<ButtonSoundScript>("Diagnostics");
    auto& in = InputSystem::of(h.world()).scripted();
    in.setScreen(1280, 720);

    in.touchDown(1, {1000, 600});  // over nothing
    h.frames(1);
    EXPECT_EQ(Log::count("UI"), 0);
    // Touch 1 is still held, so counts of exactly 1 also show that it adds no entry later.
    in.touchDown(2, {100, 100});  // over the panel
    h.frames(1);
    EXPECT_EQ(Log::count(ButtonSoundScript::kEventSystemName), 1);
    EXPECT_EQ(Log::count("UI"), 1);
}
