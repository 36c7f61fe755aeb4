/*
 * Feeds JSON text to parseJsonText and checks both outcomes: a value that can be indexed, or an
 * error that opens with the file name passed in. The nested helper builds the deep inputs for the
 * depth test, which pins the limit from both sides of plat::kMaxJsonDepth.
 */
#include "platform/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using plat::parseJsonText;

// Wraps inner in n copies of open and close: nested("[", "]", 2) gives "[[]]", and n of 0 gives
// inner alone.
std::string nested(const std::string& open, const std::string& close, std::size_t n, const std::string& inner = "") {
    std::string s;
    s.reserve(n * (open.size() + close.size()) + inner.size());
    for (std::size_t i = 0; i < n; ++i) s += open;
    s += inner;
    for (std::size_t i = 0; i < n; ++i) s += close;
    return s;
}

TEST(JsonText, ParsesCommentsAndNamesTheBreakOtherwise) {
    auto ok = parseJsonText("{ // note\n \"a\": [1, 2] }", "f.json");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok.value()["a"][1], 2);
    auto bad = parseJsonText("{\n  \"a\": [1, 2 }", "f.json");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().rfind("f.json: not valid JSON: line 2, column ", 0), 0u) << bad.error();
}

TEST(JsonText, NestingPastTheLimitIsRefusedWithAShortPointer) {
    struct Case {
        std::string text;
        std::string pointerStart;
    };
    // Each level of the second case adds an object and an array, so 8000 repeats go 16000 deep. In
    // the third, JSON Pointer escaping turns "k/~" into "k~1~0".
    const Case cases[] = {
        // A million nested arrays: the plain parser copes, but every recursive reader after it does not.
        {nested("[", "]", 1000000), "/0/0/0/0/0"},
        {"{\"objects\": [" + nested("{\"name\": \"a\", \"children\": [", "]}", 8000) + "]}",
         "/objects/0/children/0/children/0"},
        {nested("{\"k/~\": ", "}", 200, "1"), "/k~1~0/k~1~0"},
    };
    for (const auto& c : cases) {
        auto r = parseJsonText(c.text, "assets/scenes/Deep.json");
        ASSERT_FALSE(r);
        const std::string& e = r.error();
        EXPECT_EQ(e.rfind("assets/scenes/Deep.json: " + c.pointerStart, 0), 0u) << e.substr(0, 200);
        EXPECT_NE(e.find(": nested deeper than 128 levels"), std::string::npos) << e.substr(0, 200);
        // A full pointer to the deepest level would run to megabytes, so the message has to cut
        // it.
        EXPECT_LT(e.size(), 300u);
    }
    // Exactly at the limit is fine.
    auto edge = parseJsonText(nested("[", "]", plat::kMaxJsonDepth), "f.json");
    EXPECT_TRUE(edge) << edge.error();
    EXPECT_FALSE(parseJsonText(nested("[", "]", plat::kMaxJsonDepth + 1), "f.json"));
}

}  // namespace
