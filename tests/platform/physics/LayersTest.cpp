/*
 * Checks the layer names, numbers and masks, first as built in and then after loading a table from
 * JSON text. A refused text must name its file and the place of the error, and leave the loaded
 * table in force.
 */
#include "platform/physics/Layers.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"

using namespace plat;

TEST(Layers, BuiltInTableNamesAndMasks) {
    plat::testing::Harness h;
    EXPECT_EQ(Layers::nameToLayer("Default"), 0);
    EXPECT_EQ(Layers::nameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::nameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::layerToName(99), "");
    // The unknown name adds no bit, so the mask is 1 + 16 = 17.
    EXPECT_EQ(Layers::mask({"Default", "Water", "NoSuchLayer"}), (1u << 0) | (1u << 4));
    EXPECT_EQ(Layers::kDefaultQuery & (1u << 2), 0u);
}

TEST(Layers, LoadsTableAndRefusesBrokenFilesWithoutChange) {
    plat::testing::Harness h;
    // A layer's number is its place in the array, so A is 1 and B is 2, the pair that collides(1,
    // 2) asks about.
    ASSERT_TRUE(Layers::load(R"({ "format": 1, "layers": ["Default", "A", "B"], "ignore": [["A", "B"]] })"));
    EXPECT_EQ(Layers::nameToLayer("B"), 2);
    EXPECT_FALSE(Layers::collides(1, 2));
    EXPECT_TRUE(Layers::collides(1, 1));

    struct Case {
        const char* text;
        const char* message;
    };
    for (auto c : {Case{"{ nope", "not valid JSON"}, Case{R"({ "format": 2, "layers": [] })", "/format"},
                   Case{R"({ "format": 1 })", "/layers"}, Case{R"({ "format": 1, "layers": [3] })", "/layers/0"},
                   Case{R"({ "format": 1, "layers": ["A"], "ignore": [["A", "Z"]] })", "/ignore/0"}}) {
        auto st = Layers::load(c.text, "config/layers.json");
        ASSERT_FALSE(st) << c.text;
        EXPECT_NE(st.error().find("config/layers.json"), std::string::npos);
        EXPECT_NE(st.error().find(c.message), std::string::npos) << st.error();
        EXPECT_EQ(Layers::nameToLayer("B"), 2);  // table unchanged
    }
}
