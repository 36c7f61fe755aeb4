#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Shows a task's progress in the world: every frame this object's local scale
// is Empty when the bar is empty and Full when it is full, in between in step
// with it. A pivot at one end of a slab makes the slab grow from that end
// (the poured road behind its machine). With While set it follows the bar
// only while one of those objects is active (a pour's stream) and keeps what
// it reached: a bar used for parking first and emptied after does not undo it.
class FillGrowth : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;  // the task's bar
    plat::Vec3 Empty{1, 1, 0};
    plat::Vec3 Full{1, 1, 1};
    plat::List<plat::Ref<plat::SceneObject>> While;
    float reached = 0;  // the fill shown

    static void describe(plat::Schema<FillGrowth>& s);
    std::string typeName() const override { return "FillGrowth"; }

protected:
    void onUpdate() override;
};

}  // namespace game
