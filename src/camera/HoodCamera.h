#pragma once
#include <functional>
#include <string>

#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class SceneObject;
}  // namespace plat

namespace game {

// Sits on a vehicle's hood-camera anchor. When the vehicle camera rig enters
// its hood view it calls FixShake, then CheckIfOrbit: the first turns the
// anchor body's interpolation off for one physics step and back on (the
// parented camera stops shaking), the second hands the rig its hood-view
// orbit settings.
class HoodCamera : public plat::Behaviour {
public:
    static void describe(plat::Schema<HoodCamera>& s);

    bool RotateOrbit = false;  // set the rig's orbit yaw to OrbitVal on entering the hood view
    bool useOrbit = true;      // the rig lets the player orbit in the hood view
    float OrbitVal = 0.f;      // orbit yaw, degrees

    void FixShake();
    void CheckIfOrbit();

    // The two rig values CheckIfOrbit writes, as found on an object (null when
    // the object carries no rig). The rig's package fills `findRig`; unset, no
    // rig is found.
    struct RigValues {
        float* orbitYaw = nullptr;
        bool* allowOrbitInHood = nullptr;
    };
    static inline plat::ProcessStatic<std::function<RigValues(plat::SceneObject&)>> findRig;

    std::string typeName() const override { return "HoodCamera"; }

private:
    plat::Routine<> ShakeFix();
};

}  // namespace game
