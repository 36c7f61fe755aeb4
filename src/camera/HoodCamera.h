#pragma once
#include <string>

#include "platform/packages/HoodViewListener.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Sits on a vehicle's hood-camera anchor. When the vehicle camera rig enters
// its hood view it calls FixShake, then CheckIfOrbit: the first turns the
// anchor body's interpolation off for one physics step and back on (the
// parented camera stops shaking), the second hands the rig on
// GamePlayScript.instance.CarCam its hood-view orbit settings.
class HoodCamera : public plat::Behaviour, public plat::HoodViewListener {
public:
    static void describe(plat::Schema<HoodCamera>& s);

    bool RotateOrbit = false;  // set the rig's orbit yaw to OrbitVal on entering the hood view
    bool useOrbit = true;      // the rig lets the player orbit in the hood view
    float OrbitVal = 0.f;      // orbit yaw, degrees

    void FixShake();
    void CheckIfOrbit();

    void fixShake() override { FixShake(); }
    void checkIfOrbit() override { CheckIfOrbit(); }

    std::string typeName() const override { return "HoodCamera"; }

private:
    plat::Routine<> ShakeFix();
};

}  // namespace game
