/*
 * Keeps weak lists of controllers and clip players and steps them in the world's animation phase.
 * of() installs the subsystem on first request. Controllers are evaluated before players, so on
 * shared children a player's pose is written last.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace plat {

AnimationSystem& AnimationSystem::of(World& world) {
    if (auto* s = world.subsystem<AnimationSystem>()) return *s;
    return world.addSubsystem(std::make_unique<AnimationSystem>(world));
}

void AnimationSystem::add(AnimationController& c) {
    // The weak pointer does not keep the component alive; shared_from_this needs it to be held by
    // a shared_ptr already.
    controllers_.push_back(std::static_pointer_cast<AnimationController>(c.shared_from_this()));
}
void AnimationSystem::add(ClipPlayer& p) {
    players_.push_back(std::static_pointer_cast<ClipPlayer>(p.shared_from_this()));
}

namespace {
template <class T>
void evaluateAll(World& world, std::vector<std::weak_ptr<T>>& list, float dt) {
    std::erase_if(list, [](const std::weak_ptr<T>& w) {
        auto p = w.lock();
        return !p || p->destroyed();
    });
    auto copy = list;  // an event may create or destroy animated objects
    for (auto& w : copy) {
        auto p = w.lock();
        // Tested again because an evaluation earlier in this loop may have destroyed or disabled
        // it. Components added to this list meanwhile are not in the copy, so this pass leaves
        // them out.
        if (!p || p->destroyed() || !p->isActiveAndEnabled()) continue;
        world.guard(p.get(), "animate", [&] { p->evaluate(dt); });
    }
}
}  // namespace

void AnimationSystem::animate() {
    float dt = world_.delta();
    evaluateAll(world_, controllers_, dt);
    evaluateAll(world_, players_, dt);
}

}  // namespace plat
