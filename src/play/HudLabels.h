#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Text;
}  // namespace plat

namespace game {

// Names the shared HUD controls for the machine of this level: machines that
// share a slider panel move different joints with the same slider, so a level
// says what each one moves here. labels[i] shows texts[i] from the first frame.
//   { "type": "HudLabels", "labels": ["@UI/.../Slider3/Label:Text"], "texts": ["Turn"] }
class HudLabels : public plat::Behaviour {
public:
    plat::List<plat::Ref<plat::Text>> labels;
    plat::List<std::string> texts;

    static void describe(plat::Schema<HudLabels>& s);
    std::string typeName() const override { return "HudLabels"; }

protected:
    void onStart() override;
};

}  // namespace game
