#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Informational log lines (the game's log has no levels). logError marks a
// bug caught at a callback boundary; the test harness fails on unexpected ones.
void log(std::string_view line);
void logError(std::string_view line);

namespace Log {
// Every line since the last clear(), in order (errors carry their "error: " prefix).
const std::vector<std::string>& lines();
bool contains(std::string_view substring);
int count(std::string_view substring);
void clear();
// Echo lines to stderr (the program does; tests keep quiet unless asked).
void setEcho(bool on);
// How many lines logError has written since the last clear().
int errorCount();
}  // namespace Log

}  // namespace plat
