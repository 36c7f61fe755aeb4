/*
 * Labels and texts are paired by position: after one frame each label shows the entry with its own
 * index, replacing whatever text the scene had given it.
 */
#include "play/HudLabels.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/ui/Text.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

TEST(HudLabelsTest, ALevelNamesWhatTheSharedSlidersMove) {
    Harness h;
    auto& turn = h.object("Slider3Label").add<Text>();
    auto& boom = h.object("Slider4Label").add<Text>();
    turn.text = "Boom";
    boom.text = "Arm";
    h.spawn<HudLabels>("Level", [&](HudLabels& l) {
        l.labels = {Ref<Text>(turn), Ref<Text>(boom)};
        l.texts = {"Turn", "Boom"};
    });
    h.frames(1);
    EXPECT_EQ(turn.text, "Turn");
    EXPECT_EQ(boom.text, "Boom");
}
