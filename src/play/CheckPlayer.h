#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A one-way marker: the player ("Player") passing through removes it.
class CheckPlayer : public plat::Behaviour {
public:
    static void describe(plat::Schema<CheckPlayer>& s);
    std::string typeName() const override { return "CheckPlayer"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
