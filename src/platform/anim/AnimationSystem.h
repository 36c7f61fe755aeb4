#pragma once
#include <memory>
#include <vector>

#include "platform/world/Subsystem.h"

namespace plat {

class World;
class AnimationController;
class ClipPlayer;

// The world's animation phase: evaluates every enabled controller and clip
// player on an active object, in creation order, by the frame time (so time
// scale 0 holds every pose). Installed by the first controller or player.
class AnimationSystem final : public Subsystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}
    static AnimationSystem& of(World& world);

    void add(AnimationController& c);
    void add(ClipPlayer& p);
    void animate() override;

private:
    World& world_;
    std::vector<std::weak_ptr<AnimationController>> controllers_;
    std::vector<std::weak_ptr<ClipPlayer>> players_;
};

}  // namespace plat
