/*
 * Supplies a world's ad networks on demand, filling empty slots before returning one.
 */
#include "platform/ads/AdServices.h"

#include "platform/ads/SimulatedAds.h"
#include "platform/data/Assets.h"
#include "platform/world/World.h"

namespace plat::ads {
namespace {
void fillIn(Services& s) {
    if (s.ads && s.videoAds) return;
    // Without current assets the default AdsConfig is used.
    auto assets = Assets::current();
    auto sim = SimulatedAds::create(assets ? AdsConfig::load(*assets) : AdsConfig{});
    // A network the world already has is kept; when both slots are empty they share one object and
    // its state.
    if (!s.ads) s.ads = sim;
    if (!s.videoAds) s.videoAds = sim;
}
}  // namespace

PrimaryAds& primary(World& world) {
    fillIn(world.services());
    return *world.services().ads;
}
SecondaryAds& secondary(World& world) {
    fillIn(world.services());
    return *world.services().videoAds;
}
PrimaryAds& primary() { return primary(World::current()); }
SecondaryAds& secondary() { return secondary(World::current()); }

}  // namespace plat::ads
