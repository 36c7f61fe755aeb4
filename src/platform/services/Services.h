#pragma once
#include <memory>

namespace plat {

class SettingsStore;
class Files;
class Shell;
class Analytics;
struct AppInfo;
class AudioMixer;
class PrimaryAds;
class SecondaryAds;
class Haptics;

// What the world is given from outside, so tests swap fakes without the game knowing.
struct Services {
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<Files> files;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<AppInfo> app;
    std::shared_ptr<AudioMixer> audio;
    // The primary ad network and the secondary video network (platform/ads); when
    // unset, the game uses simulated ones configured by assets/config/ads.json.
    std::shared_ptr<PrimaryAds> ads;
    std::shared_ptr<SecondaryAds> videoAds;
    // Controller rumble in the window; a recorder when unset (Haptics::of).
    std::shared_ptr<Haptics> haptics;

    // The services of the running world, nullptr while none runs. The world
    // sets them while it lives and while it runs a frame, so free functions
    // here (Settings::getInt...) need not know the world.
    static Services* current() noexcept;
    static void setCurrent(Services* s) noexcept;
};

}  // namespace plat
