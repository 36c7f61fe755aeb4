/*
 * Tests the loading of app.json into AppInfo: which keys are required, which may be left out, and
 * what a refusal says. Each test writes a file into its own temporary folder and loads it from
 * there, apart from the last step, which loads the config that ships with the assets. A refused
 * file must give an error with both the path and the cause, so that a user can find and mend it.
 */
#include "platform/services/AppInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../support/TempDir.h"

namespace fs = std::filesystem;
using plat::AppInfo;

TEST(AppInfoTest, LoadsTheConfiguredStrings) {
    TempDir tmp;
    const fs::path file = tmp.path / "app.json";
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // load opens the file. The unknown key "extra" must be ignored.
    std::ofstream(file) << R"({"format": 1, "identifier": "com.example.groundbreak", "companyName": "Example Games",
                               "deviceModel": "desktop", "version": "0.1.0", "extra": [1, 2]})";
    auto info = AppInfo::load(file);
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->identifier, "com.example.groundbreak");
    EXPECT_EQ(info->companyName, "Example Games");
    EXPECT_EQ(info->deviceModel, "desktop");
    EXPECT_EQ(info->version, "0.1.0");

    // Opening the file again replaces its content. With deviceModel and version left out, loading
    // must still succeed.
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
    // The second column is a part of the message, enough to tell the causes apart. deviceModel may
    // be absent, but if it is there it must be a string, so null is refused.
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
        // The path must be in the message whatever the cause, including when there is no file at
        // all.
        EXPECT_NE(info.error().find(file.string()), std::string::npos) << info.error();
        EXPECT_NE(info.error().find(c.says), std::string::npos) << info.error();
    }
}

TEST(AppInfoTest, OnlineSettingsAreReadAndCheckedAndTheShippedFileLoads) {
    TempDir tmp;
    const fs::path file = tmp.path / "app.json";
    std::ofstream(file) << R"({"format": 1, "identifier": "a", "companyName": "b",
        "remoteSettingsUrl": "https://cdn.example/ads.json", "remoteSettings": {"Ads_Status": false, "AdPriority0": 2},
        "pingAddress": "example.net:80", "crossPromotionUrl": "http://127.0.0.1:8000/descriptor.json"})";
    auto info = AppInfo::load(file);
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->remoteSettingsUrl, "https://cdn.example/ads.json");
    EXPECT_EQ(info->pingAddress, "example.net:80");
    EXPECT_EQ(info->crossPromotionUrl, "http://127.0.0.1:8000/descriptor.json");
    // Each remote setting keeps its kind: numbers are read from i and booleans from b.
    EXPECT_EQ(info->remoteSettings.at("AdPriority0").i, 2);
    EXPECT_FALSE(info->remoteSettings.at("Ads_Status").b);

    const std::pair<const char*, const char*> bad[] = {
        {R"("crossPromotionUrl": "file:///etc/passwd")",
         "\"crossPromotionUrl\" must be an http:// or https:// address"},
        {R"("remoteSettingsUrl": "ftp://x/y")", "\"remoteSettingsUrl\" must be an http:// or https:// address"},
        {R"("remoteSettings": {"Ads_Status": "on"})", "\"remoteSettings\": /Ads_Status: expected an integer"},
    };
    for (auto [extra, says] : bad) {
        std::ofstream(file) << R"({"format": 1, "identifier": "a", "companyName": "b", )" << extra << "}";
        auto r = AppInfo::load(file);
        ASSERT_FALSE(r.ok()) << extra;
        EXPECT_NE(r.error().find(says), std::string::npos) << r.error();
    }

    // Ties the test to the shipped config: changing its Ads_Status or pingAddress means changing
    // the expectations below as well.
    auto shipped = AppInfo::load(fs::path(GB_SOURCE_ASSETS) / "config" / "app.json");
    ASSERT_TRUE(shipped.ok()) << shipped.error();
    EXPECT_TRUE(shipped->remoteSettings.at("Ads_Status").b);
    EXPECT_EQ(shipped->pingAddress, "1.1.1.1:443");
}
