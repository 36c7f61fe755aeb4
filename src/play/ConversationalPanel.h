#pragma once
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Dialogue panels of a level, one shown at a time.
class ConversationalPanel : public plat::Behaviour {
public:
    plat::List<plat::Ref<plat::SceneObject>> Dials;

    // Hides every panel, then shows Dials[num + 1] (-1 shows the first).
    void ActivePanel(int num);

    static void describe(plat::Schema<ConversationalPanel>& s);
    std::string typeName() const override { return "ConversationalPanel"; }
};

}  // namespace game
