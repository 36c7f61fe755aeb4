/*
 * Keeps reset callbacks and runs them in registration order.
 */
#include "platform/core/ProcessStatic.h"

#include <vector>

namespace plat {
namespace {
// A function-local static, so it exists before the first registration from any static object.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void registerProcessStatic(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetProcessStatics() {
    for (auto& r : resets()) r();
}
}  // namespace plat
