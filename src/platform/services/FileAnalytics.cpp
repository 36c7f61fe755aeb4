/*
 * Writes each analytics event as one JSON line through Files::appendLine. ordered_json keeps the
 * keys in the order they are set, where plain json would sort them, and dump escapes line breaks,
 * so the text of an event cannot split its line.
 */
#include "platform/services/FileAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace plat {
namespace {
const char* statusName(Analytics::Status s) {
    switch (s) {
        case Analytics::Status::Start: return "start";
        case Analytics::Status::Complete: return "complete";
        case Analytics::Status::Fail: return "fail";
    }
    return "unknown";
}
}  // namespace

FileAnalytics::FileAnalytics(Files& files) : files_(files) {}

void FileAnalytics::initialize() {
    nlohmann::ordered_json j;
    j["event"] = "initialize";
    // Raised before the write, so an event that could not be recorded leaves a gap.
    j["seq"] = ++seq_;
    append_(j.dump());
}

void FileAnalytics::progression(Status s, std::string_view text) {
    nlohmann::ordered_json j;
    j["event"] = "progression";
    j["status"] = statusName(s);
    j["text"] = std::string(text);
    j["seq"] = ++seq_;
    // Text that is not UTF-8 is written with replacement characters rather than dropped.
    append_(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileAnalytics::append_(std::string line) {
    if (auto st = files_.appendLine(kFileName, line); !st) log("analytics: event not recorded: " + st.error());
}

}  // namespace plat
