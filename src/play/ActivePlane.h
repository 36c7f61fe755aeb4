#pragma once
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Reads the level number at its first frame; nothing else.
class ActivePlane : public plat::Behaviour {
public:
    int levelNo = 0;

    static void describe(plat::Schema<ActivePlane>& s);
    std::string typeName() const override { return "ActivePlane"; }

protected:
    void onStart() override;
};

}  // namespace game
