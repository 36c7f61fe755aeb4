/*
 * Checks that a keyboard key can hold an on-screen button just as a finger does. Key and touch
 * count as separate holds, so the button is let go when the last one ends, and the callbacks
 * record one "down" and one "up" per hold.
 */
#include "play/HoldKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/testing/Harness.h"
#include "platform/ui/HoldButton.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
struct Rig {
    Harness h;
    HoldButton* button = nullptr;
    std::vector<std::string> calls;

    Rig() {
        auto& o = h.object("Brake");
        button = &o.add<HoldButton>();
        // The callbacks capture this, so a Rig has to stay where it was built.
        button->onDown.add([this] { calls.push_back("down"); });
        button->onUp.add([this] { calls.push_back("up"); });
        o.add<HoldKey>().key = code(KeyCode::Space);
        // HoldKey gets its first frame before a test sends keys.
        h.frames(1);
    }
    ScriptedInput& keys() { return InputSystem::of(h.world()).scripted(); }
};
}  // namespace

TEST(HoldKeyTest, TheKeyHoldsTheButtonWhileItIsDown) {
    Rig r;
    r.keys().keyDown(KeyCode::Space);
    // Three frames with the key down must still give a single "down".
    r.h.frames(3);
    EXPECT_TRUE(r.button->isHeld());
    EXPECT_EQ(r.calls, std::vector<std::string>{"down"});
    r.keys().keyUp(KeyCode::Space);
    r.h.frames(1);
    EXPECT_FALSE(r.button->isHeld());
    EXPECT_EQ(r.calls, (std::vector<std::string>{"down", "up"}));
}

TEST(HoldKeyTest, ATouchAndTheKeyTogetherLetGoOnlyWhenBothDo) {
    Rig r;
    r.button->press();  // a finger on the button
    r.keys().keyDown(KeyCode::Space);
    r.h.frames(1);
    r.keys().keyUp(KeyCode::Space);
    r.h.frames(1);
    EXPECT_TRUE(r.button->isHeld());  // the finger still holds it
    r.button->release();
    // No frame runs after release(), so "up" is raised within the call itself.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"down", "up"}));
}

TEST(HoldKeyTest, AButtonThatCannotBeUsedIsNotHeld) {
    Rig r;
    r.button->interactable = false;
    r.keys().keyDown(KeyCode::Space);
    r.h.frames(2);
    EXPECT_FALSE(r.button->isHeld());
    EXPECT_TRUE(r.calls.empty());
}
