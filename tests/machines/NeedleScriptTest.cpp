/*
 * Checks that one press switches the needle's animation, its trigger volume and the drill sound
 * together. The needle is spawned flagged as active while its parts are off, so the first frame
 * has to settle that mismatch before the presses are counted.
 */
#include "machines/NeedleScript.h"

#include <gtest/gtest.h>

#include "PropRig.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

TEST(NeedleScriptTest, EachPressFlipsTheNeedleItsVolumeAndTheDrillSound) {
    PropRig r;
    auto& drill = r.h.object("DrillLoop").add<AudioSource>();
    drill.clip = std::make_shared<AudioClip>(AudioClip{"drill", 1.f});
    r.sm->DrillSound = Ref<AudioSource>(drill);
    auto& needle = r.h.object("Needle");
    auto& anim = needle.add<AnimationController>();
    anim.setEnabled(false);
    auto& box = needle.add<BoxCollider>();
    box.setTrigger(true);
    box.setEnabled(false);
    auto& n = r.h.spawn<NeedleScript>("NeedleButton", [&](NeedleScript& s) {
        s.needleAnim = Ref<AnimationController>(anim);
        s.NeedleTrigger = Ref<BoxCollider>(box);
        s.isActive = true;  // the first frame starts it off whatever the scene says
    });
    r.h.frames(1);
    EXPECT_FALSE(n.isActive);
    // From off, three presses give on, off, on; the last shows that a stopped needle can start
    // again. No frame runs between presses, so each effect has to be immediate.
    for (bool on : {true, false, true}) {
        n.ActiveNeedle();
        EXPECT_EQ(n.isActive, on);
        EXPECT_EQ(anim.enabled(), on);
        EXPECT_EQ(box.enabled(), on);
        EXPECT_EQ(drill.playing(), on);
    }
}
