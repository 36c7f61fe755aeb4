#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Image;
class Transform;
class Collider;
}  // namespace plat

namespace game {

// Mobile crane worked with sliders 3-6: turret (6), first boom (3), second
// boom (4) and hand (5), each turned at a fixed speed between limits in
// signed degrees, written only in a frame whose slider condition holds (the
// other two Euler components become 0; a joint beyond its limits snaps to
// the nearest one the first time its slider is used). It drives into a
// "park" volume, where the parking bar fills at 0.1 per second (draining
// outside); in the first physics step with a full bar it snaps to the
// volume's pose, becomes kinematic, deactivates the volume, disables itself,
// empties the bar and completes the level. A "plant" spot fades the screen
// and sets the crane down on the spot 0.5 s later (the routine survives the
// component being disabled).
//
// ProCraneScript is the same machine with the numbers of its own table.
class CraneScript : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> CraneCenter, Arm1, Arm2, CraneHand;
    float HandMin = -40.f, HandMax = 40.f;  // signed degrees
    plat::Ref<plat::Image> filler;
    bool ispark = false;
    bool isHand = true;

    static inline plat::ProcessStatic<float> sliderValue{0.f};  // dead band of sliders 3-5
    static inline plat::ProcessStatic<float> smoothVal{0.f};    // hand speed, degrees per second

    CraneScript();

    static void describe(plat::Schema<CraneScript>& s);
    std::string typeName() const override { return "CraneScript"; }

protected:
    // What tells the standard crane and its pro variant apart.
    struct Table {
        float parkRate;                     // bar per second
        float arm1Speed, arm1Min, arm1Max;  // degrees per second, signed limits
        float arm2Speed, arm2Min, arm2Max;
        bool handReversed;     // pro: slider up lowers the hand
        bool fixedHandLimits;  // pro: [-40, 90] instead of HandMin/HandMax
        bool keepOwnHeight;    // pro: snaps to the park x, z only
    };
    explicit CraneScript(const Table& t);

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

    virtual float deadBand() const { return *sliderValue; }
    virtual float handSpeed() const { return *smoothVal; }
    virtual void enterVolume(plat::Collider& other);
    void moveJoints(float dt);
    void parkAtFull(plat::Collider& zone);
    void snapTo(plat::Vec3 p, plat::Quat r);
    plat::Routine<> Placing(plat::Keep<plat::Transform> spot);

    Table table_;
};

}  // namespace game
