#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Hands on a held tool, like IKScriptCutter, but each hand only when its
// point is set, and the head looks at headlook when that is set.
class IKScript : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> leftPoint, rightPoint, headlook;
    plat::Ref<plat::AnimationController> animator;
    bool ikActive = true;

    static void describe(plat::Schema<IKScript>& s);
    std::string typeName() const override { return "IKScript"; }

protected:
    void onAnimatorIK(int layer) override;
};

}  // namespace game
