#include "platform/services/AppInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../support/TempDir.h"

namespace fs = std::filesystem;
using plat::AppInfo;

TEST(AppInfoTest, LoadsTheConfiguredStrings) {
    TempDir tmp;
    const fs::path file = tmp.path / "app.json";
    std::ofstream(file) << R"({"format": 1, "identifier": "com.example.groundbreak", "companyName": "Example Games",
                               "deviceModel": "desktop", "version": "0.1.0", "extra": [1, 2]})";
    auto info = AppInfo::load(file);
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->identifier, "com.example.groundbreak");
    EXPECT_EQ(info->companyName, "Example Games");
    EXPECT_EQ(info->deviceModel, "desktop");
    EXPECT_EQ(info->version, "0.1.0");

    std::ofstream(file) << R"({"format": 1, "identifier": "a", "companyName": "b"})";
    info = AppInfo::load(file);
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->deviceModel, "");
}

TEST(AppInfoTest, BadFilesAreRefusedWithTheFileNamed) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* says;
    };
    const Case cases[] = {
        {nullptr, "no such file"},
        {R"({"format": 1, "identifier": "a",)", "not valid JSON"},
        {"[1, 2]", "JSON object"},
        {R"({"identifier": "a", "companyName": "b"})", "format"},
        {R"({"format": 2, "identifier": "a", "companyName": "b"})", "format 2"},
        {R"({"format": 1, "companyName": "b"})", "\"identifier\""},
        {R"({"format": 1, "identifier": 5, "companyName": "b"})", "\"identifier\" must be a string"},
        {R"({"format": 1, "identifier": "a", "companyName": "b", "deviceModel": null})", "\"deviceModel\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        TempDir tmp;
        const fs::path file = tmp.path / "app.json";
        if (c.text) std::ofstream(file) << c.text;
        auto info = AppInfo::load(file);
        ASSERT_FALSE(info.ok());
        EXPECT_NE(info.error().find(file.string()), std::string::npos) << info.error();
        EXPECT_NE(info.error().find(c.says), std::string::npos) << info.error();
    }
}
