#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The first scene's hand-over: at its first frame it starts the analytics
// service and, `time` seconds later, loads "MainMenu".
class SceneSwitch_ZT : public plat::Behaviour {
public:
    static void describe(plat::Schema<SceneSwitch_ZT>& s);

    int time = 0;  // seconds before the switch

    // Loads "MainMenu" (also the home control of screens without a menu script).
    static void LoadMainMenu();

    std::string typeName() const override { return "SceneSwitch_ZT"; }

protected:
    void onStart() override;
};

}  // namespace game
