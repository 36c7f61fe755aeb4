#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class AnimationController;
class Transform;
}  // namespace plat

namespace game {

// The hook of the hook crane on one timeline: slider 13 up winds it up
// (towards 0) at 0.5 per second, down lets it out up to `max`; the timeline is
// shown every frame and the hook object then follows the pivot's world position.
class CraneHuk : public plat::Behaviour {
public:
    plat::Ref<plat::AnimationController> H3Anim;
    float H3Val = 0.f;
    float min = 0.f;  // not used
    float max = 1.f;
    plat::Ref<plat::Transform> hukTrans;  // the hook: H3Anim's object, taken at the first frame
    plat::Ref<plat::Transform> hukPivot;

    static void describe(plat::Schema<CraneHuk>& s);
    std::string typeName() const override { return "CraneHuk"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
