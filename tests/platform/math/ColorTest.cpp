/*
 * Checks that Color::fromHex reads six or eight hex digits in either letter case, with or without
 * a leading #, and leaves its output alone when it refuses the text.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

using plat::Color;

TEST(ColorTest, FromHexParsesSixAndEightDigits) {
    struct Case {
        const char* hex;
        Color want;
    };
    // Each digit pair is a byte over 255, so 80 becomes 128 / 255; without a fourth pair alpha is
    // 1.
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.f, 0, 1}},
        {"ff800080", {1, 128 / 255.f, 0, 128 / 255.f}},
        {"#00000000", Color::clear()},
        {"#ffFFff", Color::white()},
    };
    for (const auto& c : cases) {
        Color out;
        ASSERT_TRUE(Color::fromHex(c.hex, out)) << c.hex;
        EXPECT_EQ(out, c.want) << c.hex;
    }
}

TEST(ColorTest, FromHexRejectsOtherTextAndKeepsTheOutput) {
    for (const char* bad : {"", "#", "#FFF", "#GG0000", "#FF00001", "FF0000 ", "##FF0000", "#FF00 00"}) {
        Color out{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_FALSE(Color::fromHex(bad, out)) << '"' << bad << '"';
        EXPECT_EQ(out, (Color{0.1f, 0.2f, 0.3f, 0.4f})) << bad;
    }
}
