#pragma once
#include <string>
#include <vector>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// A radial push on stones: every collider tagged "stones" within `radius`
// gets a force of the object's forward x forceValue on its body. Runs on
// ADD() and each time the object is enabled.
class ForceScript : public plat::Behaviour {
public:
    float radius = 5;
    float forceValue = 100;
    std::vector<plat::Collider*> hitColliders;  // the last overlap, read during ADD only

    void ADD();

    static void describe(plat::Schema<ForceScript>& s);
    std::string typeName() const override { return "ForceScript"; }

protected:
    void onEnable() override { ADD(); }
};

}  // namespace game
