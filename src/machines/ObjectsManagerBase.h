#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// A counter of placed objects. At its first frame it hands its total to the
// level controller (TotalCount, so CheckCount completes on the same placement)
// and shows "/ n" on the counter panel. Each count step adds one; the n-th
// completes the level.
class ObjectsManagerBase : public plat::Behaviour {
public:
    plat::List<plat::Ref<plat::SceneObject>> Objects;  // shown one after another; entry 0 from the scene
    plat::Ref<plat::Text> objText;
    int ObjectCount = 0;
    int TotalObjectsCount = 0;

    static void describe(plat::Schema<ObjectsManagerBase>& s);

protected:
    virtual void setInstance() = 0;
    void onStart() override;

    // Adds one; true when this was the last object (k > n - 1).
    bool countOne();
    // The counter shows the count so far.
    void showCount();
    // objText shows `s` for 2 s. A newer message does not cancel an older one's clearing.
    void showMessage(std::string s);

private:
    plat::Routine<> messageRoutine(std::string s);
};

}  // namespace game
