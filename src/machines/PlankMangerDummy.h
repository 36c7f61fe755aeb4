#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Hands planks to their movers one after another. Each activation shows the
// planks and their spots and, every `time` seconds, gives plank i (child i of
// allPlanks) its target (child i of allPositions) and the shared rotation
// target, and switches its mover on. Each deactivation puts every plank back
// under its set and stops the movers. The movers (`Move`, hero levels) are
// reached by name.
class PlankMangerDummy : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> allPlanks;
    plat::Ref<plat::SceneObject> allPositions;
    plat::Ref<plat::SceneObject> TargetRotation;
    float time = 1.f;  // seconds between hand-overs
    int pointsLength = 0;
    bool ondrop = false;
    float currentamount = 0;

    void AddPoints(int currentpoint) { pointsLength += currentpoint; }

    static void describe(plat::Schema<PlankMangerDummy>& s);
    std::string typeName() const override { return "PlankMangerDummy"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    plat::Routine<> handOver();
    plat::Behaviour& moverOf(int i);
};

}  // namespace game
