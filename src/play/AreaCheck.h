#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Shows the old level area for the stored "C_Level" 1 or 2 and the new one
// for every other value, at the first frame.
class AreaCheck : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> OldArea, NewArea;

    static void describe(plat::Schema<AreaCheck>& s);
    std::string typeName() const override { return "AreaCheck"; }

protected:
    void onStart() override;
};

}  // namespace game
