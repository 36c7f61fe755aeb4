/*
 * Hands out the web client, connection and remote settings of the current services, filling an
 * empty slot on first use so later calls get the same object.
 */
#include "platform/services/NetServices.h"

#include "platform/services/AppInfo.h"
#include "platform/services/CurlWeb.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedNetwork.h"

namespace plat::net {
namespace {
// Without a running world: one of each for the process.
Services& fallback() {
    static Services s;
    return s;
}
Services& here() {
    Services* s = Services::current();
    return s ? *s : fallback();
}
}  // namespace

Web& web() {
    Services& s = here();
    if (!s.web) s.web = std::make_shared<CurlWeb>();
    return *s.web;
}

Network& network() {
    Services& s = here();
    if (!s.net) s.net = std::make_shared<SimulatedNetwork>();
    return *s.net;
}

RemoteConfig& remote() {
    Services& s = here();
    if (!s.remote) {
        AppInfo none;
        // Without an AppInfo a default one stands in; `none` may end with this block because
        // RemoteSettings takes the url and defaults by value.
        const AppInfo& app = s.app ? *s.app : none;
        s.remote = std::make_shared<RemoteSettings>(s.files, app.remoteSettingsUrl, app.remoteSettings);
    }
    return *s.remote;
}

}  // namespace plat::net
