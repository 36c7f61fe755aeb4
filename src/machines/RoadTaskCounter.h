#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"

namespace game {

// A road level's counter: each flattened heap or filled hole adds one and
// raises the bar by 1 / totalVal; the count reaching totalVal completes the
// level unless it already is. A totalVal that is not a whole number is never
// reached. RoadRollerScript and SandFillerScript differ in their bar and in
// what else counting and completing do.
class RoadTaskCounter : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;
    int fillingsand = 0;  // counted so far
    float totalVal = 0;   // to count (scene)

    void FillingSand();

    static void describe(plat::Schema<RoadTaskCounter>& s);

protected:
    // Before the count goes up.
    virtual void beforeCount() {}
    // The count reached totalVal while the level was not complete.
    virtual void complete() = 0;
};

}  // namespace game
