#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Fills a machine's load again after it was used up: a finished wall empties
// the concrete chute (hides its load), and a level with more walls to pour
// needs it back. Each load that has been hidden for refillSeconds is shown again.
//   { "type": "ConcreteRefill", "loads": ["./Crane/Standard/.../Concrete"], "refillSeconds": 1.5 }
class ConcreteRefill : public plat::Behaviour {
public:
    plat::List<plat::Ref<plat::SceneObject>> loads;
    float refillSeconds = 1.5f;

    static void describe(plat::Schema<ConcreteRefill>& s);
    std::string typeName() const override { return "ConcreteRefill"; }

protected:
    void onUpdate() override;

private:
    std::vector<float> empty_;  // seconds each load has been hidden
};

}  // namespace game
