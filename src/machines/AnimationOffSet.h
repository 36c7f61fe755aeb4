#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class MeshRenderer;
}  // namespace plat

namespace game {

// Scrolls its renderer's texture ("_MainTex") at a steady rate: offset x =
// seconds since start x scrollSpeedmove, y = 0.
class AnimationOffSet : public plat::Behaviour {
public:
    float scrollSpeedmove = 0.5f;
    plat::Ref<plat::MeshRenderer> meshrenderer;  // own renderer, taken at the first frame

    static void describe(plat::Schema<AnimationOffSet>& s);
    std::string typeName() const override { return "AnimationOffSet"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
