/*
 * Answers pings from the shared simulation values and counts them.
 */
#include "platform/services/SimulatedNetwork.h"

namespace plat {
namespace {
class FixedProbe final : public PingProbe {
public:
    explicit FixedProbe(int ms) : ms_(ms) {}
    // The time is fixed when the ping starts: 40 is done at once, -1 stays unanswered even if
    // pingMs changes later.
    bool done() const override { return ms_ >= 0; }
    int timeMs() const override { return ms_; }

private:
    int ms_;
};
}  // namespace

std::shared_ptr<PingProbe> SimulatedNetwork::ping(std::string) {
    ++*NetworkSimulation::pings;
    return std::make_shared<FixedProbe>(*NetworkSimulation::pingMs);
}

}  // namespace plat
