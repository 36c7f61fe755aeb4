#pragma once
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Hides its own object 2 s after its first frame.
class HideScript : public plat::Behaviour {
public:
    static constexpr float kDelay = 2.f;  // seconds

    void HideFun();

    static void describe(plat::Schema<HideScript>& s);
    std::string typeName() const override { return "HideScript"; }

protected:
    void onStart() override;
};

}  // namespace game
