// The simulated networks' settings and counters, reachable from play scripts:
//   set NetworkSimulation.pingMs 150      expect AdsSimulation.interstitialShows == 1
#include "platform/ads/SimulatedAds.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/SimulatedNetwork.h"

namespace plat {

// Binds static members, so scripts reach them through the type's name without an object. Scripts
// use the quoted names, so renaming one breaks them.
void NetworkSimulation::describe(Schema<NetworkSimulation>& s) {
    s.staticField("reachable", &NetworkSimulation::reachable);
    s.staticField("pingMs", &NetworkSimulation::pingMs);
    s.staticField("pings", &NetworkSimulation::pings);
}

// These totals are shared by all networks in the process, unlike counts(), which belongs to one
// SimulatedAds object.
void AdsSimulation::describe(Schema<AdsSimulation>& s) {
    s.staticField("interstitialShows", &AdsSimulation::interstitialShows);
    s.staticField("secondaryShows", &AdsSimulation::secondaryShows);
    s.staticField("nativeLoads", &AdsSimulation::nativeLoads);
}

GB_STATIC_CLASS(NetworkSimulation);
GB_STATIC_CLASS(AdsSimulation);

}  // namespace plat
