/*
 * Collects log lines in one in-process list that the Log functions search and count, echoing each
 * to stderr when asked. log() and logError() both end in write(), which also drops the oldest
 * lines when the list grows too long.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace plat {
namespace {
struct LogState {
    std::vector<std::string> lines;
    bool echo = false;
    // Counted apart from the lines, so dropping old ones does not lower it.
    int errors = 0;
};
LogState& state() {
    static LogState s;
    return s;
}
void write(std::string line) {
    auto& s = state();
    if (s.echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Keep memory bounded in long sessions; tests never get near this.
    if (s.lines.size() > 200000) s.lines.erase(s.lines.begin(), s.lines.begin() + 100000);
    s.lines.push_back(std::move(line));
}
}  // namespace

void log(std::string_view line) { write(std::string(line)); }

void logError(std::string_view line) {
    state().errors++;
    std::string s(line);
    // A text that already starts with the prefix does not get it twice.
    if (s.rfind("error: ", 0) != 0) s = "error: " + s;
    write(std::move(s));
}

namespace Log {
const std::vector<std::string>& lines() { return state().lines; }
bool contains(std::string_view sub) { return count(sub) > 0; }
int count(std::string_view sub) {
    int n = 0;
    for (auto& l : state().lines)
        if (l.find(sub) != std::string::npos) ++n;
    return n;
}
void clear() {
    state().lines.clear();
    state().errors = 0;
}
void setEcho(bool on) { state().echo = on; }
int errorCount() { return state().errors; }
}  // namespace Log
}  // namespace plat
