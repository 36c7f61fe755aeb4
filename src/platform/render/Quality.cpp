#include "platform/render/Quality.h"

#include <algorithm>

#include "platform/core/ProcessStatic.h"

namespace plat::Quality {
namespace {
constexpr int kDefault = 2;
ProcessStatic<int> current_{kDefault};
}  // namespace

const std::vector<std::string>& names() {
    static const std::vector<std::string> n{"Fastest", "Fast", "Simple", "Good", "Beautiful"};
    return n;
}

int defaultLevel() { return kDefault; }
int level() { return current_; }
void setLevel(int l) { current_ = std::clamp(l, 0, static_cast<int>(names().size()) - 1); }

}  // namespace plat::Quality
