#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// One of the three temples of the hammer level; its children are its pieces.
// Each piece the hammer knocks off costs a hit point; below MinHealth the
// temple breaks: dust, every piece falls and goes 2 to 3.5 s later, and the
// temple count (HammerAnim.DestroyCount) rises. The third temple completes
// the level, once. Knocked-off pieces are scaled to the temple's `size`.
class DestroyTemple : public plat::Behaviour {
public:
    int Health = 0;
    int MinHealth = 0;
    bool Broken = false;
    plat::Ref<plat::AudioSource> Demolishsound;  // optional
    plat::Ref<plat::SceneObject> DestroyParti;
    float MinSize = 1, MaxSize = 1, size = 1;  // drawn at the first frame
    plat::Ref<plat::SceneObject> TransparentObj;

    void UpdateHealth(plat::Ref<plat::SceneObject> other);
    void BreakTemple();

    static void describe(plat::Schema<DestroyTemple>& s);
    std::string typeName() const override { return "DestroyTemple"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
