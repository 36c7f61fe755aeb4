#pragma once
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The hero fly-in a rewarded video buys: the heroes move to `target`.
class ActiveSuperHeroes : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<ActiveSuperHeroes>> instance;

    plat::Ref<plat::SceneObject> SuperHeroes;
    plat::Ref<plat::Transform> target;
    float speed = 0;  // units per second
    bool moveHero = false;

    // Reward kind 15.
    void ActiveSuperHeroOnVideo();

    static void describe(plat::Schema<ActiveSuperHeroes>& s);
    std::string typeName() const override { return "ActiveSuperHeroes"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
