#pragma once
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Lets a keyboard key hold the HoldButton on its own object, so a window
// player brakes (or drives) with the same control a touch player holds:
// key down presses the button, key up lets go of that press.
//   { "type": "HoldKey", "key": 32 }   // Space
class HoldKey : public plat::Behaviour {
public:
    int key = 0;  // a KeyCode value

    static void describe(plat::Schema<HoldKey>& s);
    std::string typeName() const override { return "HoldKey"; }

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    bool held_ = false;
};

}  // namespace game
