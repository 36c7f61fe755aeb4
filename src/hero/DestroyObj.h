#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Removes its object 1 second after each time it is enabled (a hit effect).
class DestroyObj : public plat::Behaviour {
public:
    void Dest();

    static void describe(plat::Schema<DestroyObj>& s);
    std::string typeName() const override { return "DestroyObj"; }

protected:
    void onEnable() override { callLater(&DestroyObj::Dest, 1.f, "Dest"); }
};

}  // namespace game
