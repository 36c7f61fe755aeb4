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

// The pause panel's control-scheme marks: at the first frame it marks the
// stored "Controls" scheme (0, 1 or 2; any other value leaves the marks).
class PausedScript : public plat::Behaviour {
public:
    plat::List<plat::Ref<plat::SceneObject>> Ticks;

    // Shows only Ticks[no]; an index beyond Ticks is a fault after the others went out.
    void ActiveTick(int no);

    static void describe(plat::Schema<PausedScript>& s);
    std::string typeName() const override { return "PausedScript"; }

protected:
    void onStart() override;
};

}  // namespace game
