/*
 * Holds the process's current graphics level and maps a level to its drawing settings. Both
 * setters clamp to the range of names(), and setting the default also moves the current level,
 * overwriting one chosen earlier.
 */
#include "platform/render/Quality.h"

#include <algorithm>

#include "platform/core/ProcessStatic.h"

namespace plat::Quality {
const std::vector<std::string>& names();
namespace {
constexpr int kDefault = 2;
constexpr int kSoftware = 1;
ProcessStatic<int> current_{kDefault};
ProcessStatic<int> default_{kDefault};
int clampLevel(int l) { return std::clamp(l, 0, static_cast<int>(names().size()) - 1); }
}  // namespace

const std::vector<std::string>& names() {
    static const std::vector<std::string> n{"Fastest", "Fast", "Simple", "Good", "Beautiful"};
    return n;
}

int defaultLevel() { return default_; }
void setDefaultLevel(int l) {
    default_ = clampLevel(l);
    current_ = *default_;
}
int softwareLevel() { return kSoftware; }
int level() { return current_; }
void setLevel(int l) { current_ = clampLevel(l); }

Detail detail(int l) {
    // Rows follow the order of names(); a name added there without a row here would let clampLevel
    // pass an index beyond the table.
    static constexpr Detail kLevels[] = {
        {0.5f, 0, 0, false, 48},      // Fastest: quarter the pixels, no shadows, no sky pass
        {0.75f, 512, 30, false, 32},  // Fast
        {1.f, 1024, 35, true, 24},    // Simple
        {1.f, 2048, 45, true, 12},    // Good
        {1.f, 4096, 60, true, 8},     // Beautiful
    };
    return kLevels[clampLevel(l)];
}

}  // namespace plat::Quality
