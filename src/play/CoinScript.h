#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// On the player: a "coin" volume entered shows the coin's first child (its
// sparkle), hides its mesh and switches off its box collider, and removes the
// coin a second later. The wait runs on the coin, so it ends with the coin.
class CoinScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<CoinScript>& s);
    std::string typeName() const override { return "CoinScript"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;

private:
    static plat::Routine<> Collect(plat::Ref<plat::SceneObject> coin);
};

}  // namespace game
