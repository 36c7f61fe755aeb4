#pragma once

namespace plat {
class Web;
class Network;
class RemoteConfig;
}  // namespace plat

namespace plat::net {

// The running world's web client, connection and remote settings. A world
// given none gets, on first use: the libcurl client, the simulated connection
// (NetworkSimulation; the window program installs the real one) and remote
// settings from its AppInfo over its data folder.
Web& web();
Network& network();
RemoteConfig& remote();

}  // namespace plat::net
