/*
 * Checks which addresses may be handed to an external opener, and how the recording and system
 * shells behave around that rule. One table of addresses feeds both the plain predicate and the
 * recording shell, so the two cannot drift apart unnoticed. The system shell is then tried
 * headless, with a harmless program, with a missing one and with a file that cannot be executed;
 * results come from return values and the shared log, which is cleared before each shell is used.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/RecordingShell.h"
#include "platform/services/SystemShell.h"

namespace fs = std::filesystem;

namespace {
struct UrlCase {
    const char* url;
    bool openable;
};
const UrlCase kUrls[] = {
    {"https://example.org", true},
    {"http://example.org/store/apps/details?id=com.example.groundbreak", true},
    {"HTTPS://Example.org/privacy", true},
    {"hTTp://example.org", true},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"ftp://example.org/file", false},
    {"mailto:someone@example.org", false},
    {"https:", false},
    {"https:example.org", false},
    {"https:///etc/passwd", false},
    {"httpsx://example.org", false},
    {" https://example.org", false},
    {"https://example.org/a b", false},
    {"https://example.org/\n--flag", false},
    {"/usr/bin/true", false},
    {"", false},
};
}  // namespace

TEST(ShellTest, OnlyHttpAndHttpsAddressesAreOpenable) {
    for (const UrlCase& c : kUrls) EXPECT_EQ(plat::isOpenableUrl(c.url), c.openable) << "\"" << c.url << "\"";
}

TEST(ShellTest, RecordingShellKeepsOnlyAcceptedAddresses) {
    plat::Log::clear();
    plat::RecordingShell shell;
    std::vector<std::string> accepted;
    for (const UrlCase& c : kUrls) {
        EXPECT_EQ(shell.openUrl(c.url), c.openable) << c.url;
        if (c.openable) accepted.push_back(c.url);
    }
    // Compares order as well as content, so refused addresses must leave no trace in the list.
    EXPECT_EQ(shell.opened, accepted);
    EXPECT_TRUE(plat::Log::contains("refused to open \"file:///etc/passwd\""));

    EXPECT_FALSE(shell.quitRequested());
    shell.quit();
    EXPECT_TRUE(shell.quitRequested());
    EXPECT_EQ(shell.quits, 1);
}

TEST(ShellTest, HeadlessSystemShellOnlyLogs) {
    plat::Log::clear();
    // An opener that does not exist: had it been started, openUrl would fail.
    plat::SystemShell shell(/*headless=*/true, "/nonexistent/opener");
    EXPECT_TRUE(shell.openUrl("https://example.org/privacy"));
    EXPECT_TRUE(plat::Log::contains("https://example.org/privacy (headless"));
    EXPECT_FALSE(shell.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(plat::Log::contains("refused to open \"file:///etc/passwd\""));
    shell.quit();
    // Quitting is a request that can be read back; the process itself goes on running.
    EXPECT_TRUE(shell.quitRequested());
}

TEST(ShellTest, SystemShellReportsWhetherTheOpenerStarted) {
    plat::Log::clear();
    // The program true exits at once and ignores its arguments, so a successful start has no
    // visible effect.
    EXPECT_TRUE(plat::SystemShell(false, "true").openUrl("https://example.org"));

    EXPECT_FALSE(plat::SystemShell(false, "/nonexistent/opener").openUrl("https://example.org"));
    EXPECT_TRUE(plat::Log::contains("/nonexistent/opener was not found"));

    // Executable but not a program: exec itself fails in the child, and the parent hears of it.
    std::string t = (fs::temp_directory_path() / "gb-shell-XXXXXX").string();
    const fs::path dir = ::mkdtemp(t.data());
    const fs::path bogus = dir / "opener";
    // The literal is split because a hex escape takes in all following hex digits and would
    // swallow the E. The length of 15 is one byte for 0x7f plus fourteen for the text.
    std::ofstream(bogus, std::ios::binary) << std::string(
        "\x7f"
        "ELF-not-really",
        15);
    ::chmod(bogus.c_str(), 0755);
    EXPECT_FALSE(plat::SystemShell(false, bogus.string()).openUrl("https://example.org"));
    EXPECT_TRUE(plat::Log::contains("starting " + bogus.string() + " failed"));
    fs::remove_all(dir);
}
