/*
 * Exercises a file service that maps relative names onto paths below one data directory. The first
 * three tests each build a Files object on a fresh TempDir and drive it through its
 * result-returning calls, checking ok() before value() wherever a failure is possible. The last
 * test needs no directory: it computes the default data location from environment variables, which
 * belong to the whole process and are therefore put back at the end.
 */
#include "platform/services/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "../../support/TempDir.h"

namespace fs = std::filesystem;
using plat::Files;

namespace {

// Paths come back relative to dir, folders included. The sort is needed because directory
// iteration has no defined order, and callers compare against a literal vector.
std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(dir)) out.push_back(fs::relative(e.path(), dir).string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(FilesTest, NamesMustStayInsideTheDirectory) {
    TempDir tmp;
    // The directory is deliberately not created, so the check after the loop can tell whether a
    // rejected name brought it into being.
    const fs::path root = tmp.path / "data";
    Files files(root);
    // "a/../../b" enters a, returns to the root and then climbs out of it, while "a/.." ends on
    // the root itself. The last entry needs its explicit length of 3: built from a plain C string,
    // the view would end at the NUL and hold just "a".
    const std::string_view rejected[] = {"",     "../x", "/etc/passwd", "a/../../b",
                                         "a/..", "..",   "dir/",        std::string_view("a\0b", 3)};
    for (std::string_view name : rejected) {
        // Cuts the trace label at an embedded NUL. For the other names find gives npos, and substr
        // then keeps the whole name.
        SCOPED_TRACE(std::string(name.substr(0, name.find('\0'))));
        EXPECT_FALSE(files.resolve(name).ok());
        EXPECT_FALSE(files.writeText(name, "x").ok());
        EXPECT_FALSE(files.appendText(name, "x").ok());
        EXPECT_FALSE(files.readText(name).ok());
        EXPECT_FALSE(files.remove(name).ok());
        EXPECT_FALSE(files.exists(name));
    }
    // From root, "../x" lands on data's sibling in the temporary directory, so this is where an
    // escaped write would show.
    EXPECT_FALSE(fs::exists(tmp.path / "x")) << "\"../x\" escaped the data directory";
    EXPECT_FALSE(fs::exists(root)) << "a rejected name created the directory";

    // "..hidden" must pass: two leading dots are a climb when they form a whole path component,
    // not when they begin a longer name.
    for (const char* name : {"sub/dir/file.txt", "a.json", "..hidden", "SelfCrossPromo_3.png"}) {
        auto p = files.resolve(name);
        ASSERT_TRUE(p.ok()) << name << ": " << p.error();
        EXPECT_EQ(p.value(), root / name);
    }
}

TEST(FilesTest, WritesReplaceWholeFilesAndLeaveNoTempFiles) {
    TempDir tmp;
    Files files(tmp.path / "data");
    ASSERT_TRUE(files.writeText("sub/dir/file.txt", "first version, longer").ok());
    // The second text is shorter on purpose. Overwriting in place without truncation would read
    // back as "secondversion, longer".
    ASSERT_TRUE(files.writeText("sub/dir/file.txt", "second").ok());
    EXPECT_EQ(files.readText("sub/dir/file.txt").value(), "second");

    // The zero byte, 0xff and the line-ending bytes would expose any C-string handling or text
    // conversion on the way through.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x00, 0xff, 0x0a, 0x0d};
    ASSERT_TRUE(files.writeBytes("icon.png", png).ok());
    EXPECT_EQ(files.readBytes("icon.png").value(), png);
    EXPECT_TRUE(files.exists("icon.png"));
    EXPECT_FALSE(files.exists("sub/dir")) << "a folder is not a file";

    // An exact listing, so a temporary file left behind by any of the three writes would appear as
    // an extra entry.
    EXPECT_EQ(listing(files.dir()), (std::vector<std::string>{"icon.png", "sub", "sub/dir", "sub/dir/file.txt"}));
}

TEST(FilesTest, AppendRemoveAndMissingFiles) {
    TempDir tmp;
    Files files(tmp.path);
    // Neither the log folder nor the file exists yet; the first append has to create both.
    ASSERT_TRUE(files.appendText("log/a.jsonl", "one\n").ok());
    ASSERT_TRUE(files.appendText("log/a.jsonl", "two\n").ok());
    EXPECT_EQ(files.readText("log/a.jsonl").value(), "one\ntwo\n");

    ASSERT_TRUE(files.remove("log/a.jsonl").ok());
    EXPECT_FALSE(files.exists("log/a.jsonl"));
    EXPECT_TRUE(files.remove("log/a.jsonl").ok()) << "removing what is gone is not an error";

    auto missing = files.readText("Oblan_SelfCrossPromo.json");
    ASSERT_FALSE(missing.ok());
    // The message must carry the requested name, so that a log line tells which file was missing.
    EXPECT_NE(missing.error().find("Oblan_SelfCrossPromo.json"), std::string::npos) << missing.error();
    EXPECT_FALSE(files.readBytes("nope.png").ok());
}

TEST(FilesTest, DefaultDataDirFollowsXdg) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/xdg", "/home/p", "/tmp/xdg/groundbreak"},
        {nullptr, "/home/p", "/home/p/.local/share/groundbreak"},
        {"relative/dir", "/home/p", "/home/p/.local/share/groundbreak"},  // relative XDG paths are ignored
        {"", "/home/p", "/home/p/.local/share/groundbreak"},
    };
    // Copies the value into a string, because the pointer from getenv may stop being valid once
    // setenv runs. The optional keeps "unset" apart from "set but empty".
    auto saved = [](const char* n) {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    for (const Case& c : cases) {
        // setenv cannot take a null value, so the unset case goes through unsetenv. The "" case
        // does set the variable, to an empty string, and is expected to fall back to HOME just the
        // same.
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(Files::defaultDataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
    // The loop uses EXPECT, not ASSERT, so a mismatch still reaches these two lines and later
    // tests see the original environment.
    xdg ? ::setenv("XDG_DATA_HOME", xdg->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    home ? ::setenv("HOME", home->c_str(), 1) : ::unsetenv("HOME");
}
