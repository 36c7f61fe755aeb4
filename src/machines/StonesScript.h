#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A collecting bed for stones. Each stone ("Object") dropped in is counted
// once (retagged, let go of its carrier) and adds 0.1 to the stone bar; the
// tenth fills it (the clamp lands on exactly 1) and completes the level.
class StonesScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<int> stonesAmount{0};
    plat::Ref<plat::Image> filler;

    static constexpr float kPerStone = 0.1f;

    static void describe(plat::Schema<StonesScript>& s);
    std::string typeName() const override { return "StonesScript"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
