/*
 * Parses cross-promotion replies from JSON text and checks both the result and the error text.
 * Absent keys are tolerated and read as zero or empty, while a key of the wrong type rejects the
 * whole reply. AppsCount has to match the number of parsed items.
 */
#include "monetise/CrossPromoDescriptor.h"

#include <gtest/gtest.h>

using game::AppItem;
using game::CrossPromoDescriptor;

// The iOS list holds one entry and the Android list two, so a count of 2 shows that the lists are
// neither mixed nor confused.
TEST(CrossPromoDescriptor, ReadsTheAndroidListInOrder) {
    auto d = CrossPromoDescriptor::parseResponse(
        R"({"Version": 4, "AppsList-iOS": [{"Id": "ios"}],
            "AppsList-Android": [{"AppTitle": "A", "IconUrl": "https://x/a.png", "Id": "com.a"}, {"Id": "com.b"}]})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Version, 4);
    EXPECT_EQ(d->AppsCount, 2);
    EXPECT_EQ(d->Items[0], (AppItem{"A", "https://x/a.png", "com.a"}));
    EXPECT_EQ(d->Items[1], (AppItem{"", "", "com.b"}));  // missing keys read empty
}

TEST(CrossPromoDescriptor, MissingPartsReadEmptyAndMalformedTextIsNone) {
    auto empty = CrossPromoDescriptor::parseResponse("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Version, 0);
    EXPECT_EQ(empty->AppsCount, 0);
    const std::pair<const char*, const char*> bad[] = {
        {"", "not valid JSON"},
        {"<html></html>", "not valid JSON"},
        {"[]", "expected a JSON object"},
        {R"({"Version": "3"})", "/Version: expected an integer"},
        {R"({"Version": 1.5})", "/Version: expected an integer"},
        {R"({"Version": 99999999999})", "/Version: expected an integer"},
        {R"({"AppsList-Android": {}})", "/AppsList-Android: expected an array"},
        {R"({"AppsList-Android": [7]})", "/AppsList-Android/0: expected an app object"},
        {R"({"AppsList-Android": [{"Id": 5}]})", "/AppsList-Android/0/Id: expected a string"},
    };
    // The reason names the path to the faulty value, with array positions counted from 0:
    // /AppsList-Android/0/Id is the Id of the first app.
    for (auto [text, why] : bad) {
        std::string got;
        EXPECT_FALSE(CrossPromoDescriptor::parseResponse(text, &got)) << text;
        EXPECT_EQ(got, why) << text;
    }
}
