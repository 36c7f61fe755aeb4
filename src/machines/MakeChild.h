#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A carrier: a load ("Object") that enters rides on it as its child (snapped
// to its origin when isSetPosition) and is let go again when it leaves.
class MakeChild : public plat::Behaviour {
public:
    bool isSetPosition = false;

    static void describe(plat::Schema<MakeChild>& s);
    std::string typeName() const override { return "MakeChild"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;
};

}  // namespace game
