#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class SceneObject;
}  // namespace plat

namespace game {

// A screen that shows an interstitial when it opens (each time its object is
// enabled): while the network is reachable it asks the connection check, then
// shows the ad its place calls for. Every show catches the networks' errors
// and logs them.
class Adscaller_ZT : public plat::Behaviour {
public:
    enum class AdLocation { MainMenu = 0, Selection = 1, Pause = 2, GameEnd = 3 };

    AdLocation adLocation = AdLocation::MainMenu;
    plat::Ref<plat::SceneObject> AdLoadingPannel;  // not driven by code

    void InternetResponce(bool ok, int ping);
    void ShowMainMenuAd();
    void ShowSelectionAd();
    void ShowPauseAd();
    void PrimaryInterstitail();
    void SecondaryInterstitail();

    static void describe(plat::Schema<Adscaller_ZT>& s);
    std::string typeName() const override { return "Adscaller_ZT"; }

protected:
    void onEnable() override;
};

}  // namespace game
