#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// The free mode's skip: a volume over it takes every load a digger's bucket
// brings from the terrain. The bucket tips, its sand pours out and hides, the
// loose sand and the pointer to the skip go, and the bucket's digging tool
// digs again; the skip's heap grows
// by HeapStep in height per load up to HeapMax. Nothing is counted and
// nothing completes: the yard has no task. An empty bucket passes unnoticed.
class FreeModeSkip : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> Heap;  // scaled in y: 0 empty
    float HeapStep = 0.2f;
    float HeapMax = 1.f;
    int loads = 0;

    static void describe(plat::Schema<FreeModeSkip>& s);
    std::string typeName() const override { return "FreeModeSkip"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
