#pragma once
#include <string>

#include "platform/core/ProcessStatic.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A stand-in for a machine in the test levels (the crane hook over the steel
// bars, the cars on the transporter bed, a load carried to an area): it moves
// the kinematic body on its object, `speed` units per second, towards the
// goal while its channel is the one a play script picked:
//   set SteelBarTestHook.go 0
//   set SteelBarTestHook.goalY 0.8
class SteelBarTestHook : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<int> go{-1};  // the channel that moves; -1: none
    static inline plat::ProcessStatic<float> goalX{0}, goalY{0}, goalZ{0};  // world position
    int channel = 0;
    float speed = 4.f;  // units per second

    static void describe(plat::Schema<SteelBarTestHook>& s);
    std::string typeName() const override { return "SteelBarTestHook"; }

protected:
    void onFixedUpdate() override;
};

}  // namespace game
