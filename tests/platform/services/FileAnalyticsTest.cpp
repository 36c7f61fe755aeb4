/*
 * Checks the analytics log, a file to which each event is appended as one line of JSON. Each
 * FileAnalytics object numbers its events from 1, while the file itself grows from one object to
 * the next. The failure tests make the write impossible or cut it off, and expect a log entry, no
 * exception and a file that still reads line by line.
 */
#include "platform/services/FileAnalytics.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"

#include "../../support/TempDir.h"

namespace fs = std::filesystem;
using Status = plat::Analytics::Status;

namespace {

// getline drops the line break, and a final one adds no empty entry, so the size of the result is
// the number of events.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST(FileAnalyticsTest, EachEventIsOneParseableJsonLine) {
    TempDir tmp;
    plat::Files files(tmp.path);
    // Quotes, a backslash, a line break and a tab: if written unescaped, they would break the JSON
    // or split the event over two lines.
    const std::string tricky = "say \"hi\" \\ then\nnew line\ttab";
    {
        plat::FileAnalytics analytics(files);
        analytics.initialize();
        analytics.progression(Status::Start, "Mode FirstModeLevel 3");
        analytics.progression(Status::Complete, "Mode FirstModeLevel 3");
        analytics.progression(Status::Fail, tricky);
    }
    // A new object stands for a new run. It adds to the same file without a call to initialize,
    // and its seq starts again at 1.
    plat::FileAnalytics(files).progression(Status::Start, "again");  // a later run appends

    auto text = files.readText("analytics.jsonl");
    ASSERT_TRUE(text.ok()) << text.error();
    auto rows = lines(text.value());
    ASSERT_EQ(rows.size(), 5u) << text.value();
    EXPECT_EQ(rows[0], R"({"event":"initialize","seq":1})");
    EXPECT_EQ(rows[1], R"({"event":"progression","status":"start","text":"Mode FirstModeLevel 3","seq":2})");
    EXPECT_NE(rows[3].find(R"(say \"hi\" \\ then\nnew line\ttab)"), std::string::npos) << rows[3];

    // The first row is the initialize event, which has no status to compare.
    const char* status[] = {nullptr, "start", "complete", "fail", "start"};
    const int seq[] = {1, 2, 3, 4, 1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The last argument turns exceptions off, so a bad line gives a discarded value and a
        // readable failure instead of ending the test.
        auto j = nlohmann::json::parse(rows[i], nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << rows[i];
        EXPECT_EQ(j["seq"], seq[i]);
        if (status[i]) {
            EXPECT_EQ(j["status"], status[i]);
        }
    }
    // The escaped text must come back from the parser unchanged.
    EXPECT_EQ(nlohmann::json::parse(rows[3])["text"], tricky);
}

TEST(FileAnalyticsTest, AWriteThatFailsIsLoggedNotThrown) {
    TempDir tmp;
    // A folder of that name cannot be opened for writing, which makes the failure certain without
    // touching permissions.
    fs::create_directory(tmp.path / "analytics.jsonl");  // a folder where the file should be
    plat::Files files(tmp.path);
    plat::Log::clear();
    plat::FileAnalytics analytics(files);
    EXPECT_NO_THROW(analytics.progression(Status::Start, "Mode FirstModeLevel 1"));
    EXPECT_TRUE(plat::Log::contains("analytics: event not recorded"));
}

// A full disk used to leave half an event, and the next run joined its first event to it.
TEST(FileAnalyticsTest, AFullDiskNeverLeavesHalfALine) {
    TempDir tmp;
    plat::Files files(tmp.path);
    plat::FileAnalytics(files).initialize();
    const auto before = fs::file_size(tmp.path / "analytics.jsonl");
    {
        // The process may write only a few bytes past the end: the next event does not fit.
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error that the code can handle.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = old;
        // Room for 10 more bytes, fewer than any event needs, so a write can start but not finish.
        // Just the soft limit is lowered, because a process may raise that again up to the hard
        // one.
        tight.rlim_cur = before + 10;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        plat::Log::clear();
        plat::FileAnalytics(files).progression(Status::Start, "Mode FirstModeLevel 2");
        ::setrlimit(RLIMIT_FSIZE, &old);
        // The limit and the signal handler belong to the whole process, so both are put back
        // before anything else is written.
        std::signal(SIGXFSZ, previous);
        EXPECT_TRUE(plat::Log::contains("analytics: event not recorded")) << plat::Log::lines().back();
    }
    // The same size as before means that the bytes which did fit were taken out again.
    EXPECT_EQ(fs::file_size(tmp.path / "analytics.jsonl"), before);

    // A line torn by an older build or a crash is ended before the next event.
    std::ofstream(tmp.path / "analytics.jsonl", std::ios::app) << R"({"event":"progr)";
    // A new object has to notice that the file does not end in a line break, and add one before
    // its own event.
    plat::FileAnalytics(files).progression(Status::Complete, "Mode FirstModeLevel 2");
    auto rows = lines(files.readText("analytics.jsonl").value());
    // The initialize event, the torn line left as it was, and the new event on a line of its own.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], R"({"event":"progr)");
    EXPECT_EQ(rows[2], R"({"event":"progression","status":"complete","text":"Mode FirstModeLevel 2","seq":1})");
}
