#pragma once
#include "platform/core/ProcessStatic.h"
#include "platform/services/Network.h"

namespace plat {

template <class T>
class Schema;

// The connection of headless runs and tests, set by them (play scripts reach
// it as NetworkSimulation.reachable / .pingMs). A ping answers at once with
// pingMs; a negative pingMs never answers.
struct NetworkSimulation {
    static inline ProcessStatic<bool> reachable{true};
    static inline ProcessStatic<int> pingMs{40};
    static inline ProcessStatic<int> pings{0};           // pings started, for checks
    static void describe(Schema<NetworkSimulation>& s);  // registered in platform/ads
};

class SimulatedNetwork final : public Network {
public:
    bool reachable() override { return *NetworkSimulation::reachable; }
    std::shared_ptr<PingProbe> ping(std::string address) override;
};

}  // namespace plat
