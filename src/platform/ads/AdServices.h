#pragma once

namespace plat {
class PrimaryAds;
class SecondaryAds;
class World;
}  // namespace plat

namespace plat::ads {

// The world's ad networks. A world given none gets one simulated network for
// both roles, configured from assets/config/ads.json of the current assets.
PrimaryAds& primary(World& world);
SecondaryAds& secondary(World& world);
PrimaryAds& primary();  // on World::current()
SecondaryAds& secondary();

}  // namespace plat::ads
